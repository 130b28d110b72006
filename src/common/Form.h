#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class OuterFrame;
class QCloseEvent;

// The kinds of top-level window the program uses.
namespace WindowKind {
// Sizable border, control box with minimize, maximize and close boxes, taskbar button.
constexpr Qt::WindowFlags Standard = Qt::Window;
// A title bar without control box: no system menu, no minimize, maximize or close box.
constexpr Qt::WindowFlags NoControlBox = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// A standard window that has no taskbar button.
constexpr Qt::WindowFlags NoTaskbar = Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                      | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
} // namespace WindowKind

// The base of every window of the program. A window has one instance for the
// run, reached through its accessor (FormSlot); the first use creates it with
// its design values and runs its Load() before the use goes on.
class Form : public QWidget {
    Q_OBJECT

public:
    ~Form() override;

    // Not modal: returns at once. A hidden window comes back with its state.
    void Show();
    // The window stays loaded with its state.
    void Hide();
    // Destroys the window once the running handler has returned; the next use
    // of its accessor builds it afresh.
    void Unload();

    bool isUnloading() const { return m_unloading; }

    // The window's enabled flag, on when it is loaded. While it is off, the
    // window and its controls take no mouse, keys or wheel and refuse a close
    // request, but they look exactly as they did.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // The window's own back colour, painted behind its controls; the controls
    // keep their own colours.
    void setBackColor(const QColor& color);

    // Runs Load() once the instance is reachable through its accessor.
    void runLoad() { Load(); }

protected:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);

    virtual void Load() {}
    // A window closed other than by its own buttons: its close box, the window
    // manager or a system shutdown. A plain window is unloaded.
    virtual void Terminate() { Unload(); }

    // A fixed single border: the user cannot resize the window. Set before
    // the window is placed.
    void setFixedBorder();

    // A top-level window is placed by its outer frame, title bar and border
    // included, in twips. Shown again after Hide, it keeps the place and size
    // it had.
    void setOuterGeometry(int left, int top, int width, int height);

    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    OuterFrame& outerFrame();

    OuterFrame* m_outerFrame = nullptr;
    QColor m_backColor;
    bool m_unloading = false;
    bool m_enabled = true;
};

namespace Program {

// Ends the program at once: every window disappears and is destroyed without
// running any further handler, and the event loop quits so that main returns.
void end();

// True from end() until the last window is gone.
bool isEnding();

// The number of windows loaded now; 0 once an ended program has gone.
int loadedWindowCount();

} // namespace Program

// The accessor of one window: creates it on first use and gives the same
// instance until it is unloaded.
template <typename W>
class FormSlot {
public:
    explicit FormSlot(QString name, std::function<W*()> make = [] { return new W; })
        : m_name(std::move(name)), m_make(std::move(make))
    {
    }

    W& operator()()
    {
        if (!m_window || m_window->isUnloading()) {
            m_window = m_make();
            m_window->setObjectName(m_name);
            m_window->runLoad();
        }
        return *m_window;
    }

    // The instance if it is loaded, without loading it.
    W* loaded() const
    {
        return m_window && !m_window->isUnloading() ? m_window.data() : nullptr;
    }

private:
    QString m_name;
    std::function<W*()> m_make;
    QPointer<W> m_window;
};
