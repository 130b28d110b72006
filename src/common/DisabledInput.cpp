#include "common/DisabledInput.h"

#include "common/Form.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

namespace {

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
        return true;
    default:
        return false;
    }
}

// The program's window that a control belongs to; null for a dialog of its
// own (a message box, a file dialog), which stands apart.
const Form* owningForm(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* form = qobject_cast<const Form*>(widget))
            return form;
        if (widget->isWindow())
            return nullptr;
    }
    return nullptr;
}

const QWidget* topLevelOf(const QWindow* window)
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

// The control that an event which the window system delivers to a whole
// window is meant for: the one under the pointer, or the one with the focus.
const QWidget* receiverInWindow(const QWindow* window, QEvent* event)
{
    const QWidget* top = topLevelOf(window);
    if (!top)
        return nullptr;
    if (event->isSinglePointEvent()) {
        const QPoint at = static_cast<QSinglePointEvent*>(event)->position().toPoint();
        const QWidget* under = top->childAt(at);
        return under ? under : top;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        return top->focusWidget() ? top->focusWidget() : top;
    default:
        // The pointer leaving the whole window concerns whatever it was over;
        // the widget that gets the leave decides.
        return nullptr;
    }
}

// Keeps input away from the windows whose enabled flag is off. The toolkit's
// own disabling would grey every control, the bitmaps and the tab row; a
// disabled window of this program must look exactly as it did. Input from the
// window system is stopped where it enters the window, before the toolkit
// moves the focus for a click.
class DisabledWindowGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isInputEvent(event->type()))
            return false;
        const QWidget* receiver = nullptr;
        if (watched->isWidgetType())
            receiver = static_cast<QWidget*>(watched);
        else if (auto* window = qobject_cast<QWindow*>(watched))
            receiver = receiverInWindow(window, event);
        const Form* form = owningForm(receiver);
        return form && !form->Enabled();
    }
};

} // namespace

void guardDisabledWindows()
{
    static QPointer<DisabledWindowGuard> guard;
    if (!guard && qApp) {
        guard = new DisabledWindowGuard(qApp);
        qApp->installEventFilter(guard);
    }
}

