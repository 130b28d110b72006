/*
 * Returns input to the launcher when a tool window closes, by button or otherwise.
 */
#include "common/EnablingRule.h"

RuledWindow::RuledWindow(std::function<Form&()> launcher, CloseOrder order, Qt::WindowFlags flags)
    : Form(nullptr, flags)
    , m_launcher(std::move(launcher))
    , m_order(order)
{
}

void RuledWindow::closeByOwnButton()
{
    if (m_order == CloseOrder::EnableThenHide) {
        launcher().SetEnabled(true);
        Hide();
    } else {
        Hide();
        launcher().SetEnabled(true);
    }
}

void RuledWindow::Terminate()
{
    // Unload() defers the deletion, so m_launcher is still usable on the next line.
    Unload();
    launcher().SetEnabled(true);
}
