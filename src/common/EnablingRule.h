#pragma once

#include "common/Form.h"

#include <functional>

// A tool window under the window-enabling rule: while it is open, the window
// that opened it (its launcher) takes no input. The flag is a plain on or off,
// never a count.
class RuledWindow : public Form {
    Q_OBJECT

public:
    // The order in which the window's own OK or Close gives the launcher back.
    enum class CloseOrder { EnableThenHide, HideThenEnable };

protected:
    RuledWindow(std::function<Form&()> launcher, CloseOrder order,
                Qt::WindowFlags flags = Qt::Window);

    // The window's own OK or Close button.
    void closeByOwnButton();
    // Closed or destroyed otherwise: unloaded, then the launcher enabled.
    void Terminate() override;

    Form& launcher() const { return m_launcher(); }

private:
    std::function<Form&()> m_launcher;
    CloseOrder m_order;
};

// Opening a window under the rule: the launcher is disabled first, then the
// window is shown, not modal (loading it on first use).
template <typename ToolAccessor>
void openUnderRule(Form& launcher, ToolAccessor tool)
{
    launcher.SetEnabled(false);
    tool().Show();
}
