#include "common/Form.h"

#include "common/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

std::vector<Form*>& loadedForms()
{
    static std::vector<Form*> forms;
    return forms;
}

bool s_ending = false;

// The frames the window manager has put around each kind of window so far. A
// frame arrives only after the window is on screen, so a window of a kind seen
// before is given its inner size from the start and does not visibly resize.
struct LearntFrames {
    std::map<int, QMargins> byKind;
    std::optional<QMargins> latest;
};

LearntFrames& learntFrames()
{
    static LearntFrames frames;
    return frames;
}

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

// The control that an event which the window system delivers to a whole
// window is meant for: the one under the pointer, or the one with the focus.
const QWidget* receiverInWindow(const QWindow* window, QEvent* event)
{
    const QWidget* top = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            top = widget;
    }
    if (!top)
        return nullptr;
    if (event->isSinglePointEvent()) {
        const QPoint at = static_cast<QSinglePointEvent*>(event)->position().toPoint();
        const QWidget* under = top->childAt(at);
        return under ? under : top;
    }
    return top->focusWidget() ? top->focusWidget() : top;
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

void guardDisabledWindows()
{
    static QPointer<DisabledWindowGuard> guard;
    if (!guard && qApp) {
        guard = new DisabledWindowGuard(qApp);
        qApp->installEventFilter(guard);
    }
}

} // namespace

Form::Form(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    loadedForms().push_back(this);
    guardDisabledWindows();
}

Form::~Form()
{
    auto& forms = loadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (forms.empty())
        s_ending = false;
}

void Form::Show()
{
    // A document window is shown together with the frame's sub-window around it.
    if (!isWindow() && parentWidget())
        parentWidget()->show();
    show();
    raise();
    activateWindow();
}

void Form::Hide()
{
    hide();
}

void Form::Unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    hide();
    deleteLater();
}

void Form::setOuterGeometry(int left, int top, int width, int height)
{
    m_outer = Twips::rect(left, top, width, height);
    m_frameKnown = false;
    resizeInside(expectedFrame());
    // Placed before the window exists, the position is the frame's corner
    // however late the window manager frames it.
    move(m_outer.topLeft());
}

int Form::frameKind() const
{
    // Window managers leave the resize handles off a window of fixed size.
    return int(windowFlags()) ^ (m_fixedBorder ? 1 << 30 : 0);
}

QMargins Form::expectedFrame() const
{
    if (windowFlags() & Qt::FramelessWindowHint)
        return {};
    const LearntFrames& frames = learntFrames();
    const auto kind = frames.byKind.find(frameKind());
    if (kind != frames.byKind.end())
        return kind->second;
    return frames.latest.value_or(QMargins());
}

void Form::resizeInside(const QMargins& frame)
{
    const QSize inner = m_outer.size().shrunkBy(frame);
    if (size() != inner) {
        if (m_fixedBorder) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        resize(inner);
    }
    m_placedSize = inner;
    holdFixedBorder();
}

void Form::holdFixedBorder()
{
    if (m_fixedBorder)
        setFixedSize(size());
}

void Form::learnFrame()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (m_frameKnown || frame.isNull())
        return;
    m_frameKnown = true;
    LearntFrames& frames = learntFrames();
    frames.byKind[frameKind()] = frame;
    frames.latest = frame;
    // The frame's corner is in place already; the size is put right unless
    // the user or the program has resized the window meanwhile.
    if (size() == m_placedSize)
        resizeInside(frame);
}

void Form::showEvent(QShowEvent* event)
{
    holdFixedBorder();
    QWidget::showEvent(event);
    if (isWindow() && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // Shown again after Hide, the window is framed where it was, so nothing
    // moves and the toolkit would go on reporting it unframed; a move to the
    // same place brings its frame up to date.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        QWindow* handle = windowHandle();
        // Some platforms frame the window before it is first exposed, and
        // nothing moves then. The window is placed again once the exposure
        // is over.
        if (!m_frameKnown && !m_outer.isNull())
            QMetaObject::invokeMethod(this, &Form::learnFrame, Qt::QueuedConnection);
        if (!handle->frameMargins().isNull() && handle->geometry() == geometry()
            && frameGeometry() != handle->frameGeometry()) {
            QMoveEvent same(handle->position(), handle->position());
            QCoreApplication::sendEvent(handle, &same);
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool Form::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The window manager's frame is known once it has framed the window,
    // which the toolkit reports as a move or a resize.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !m_outer.isNull()
        && !m_frameKnown && isWindow() && isVisible())
        learnFrame();
    return handled;
}

void Form::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void Form::paintEvent(QPaintEvent* event)
{
    if (m_backColor.isValid())
        QPainter(this).fillRect(rect(), m_backColor);
    QWidget::paintEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // A disabled window refuses a close request as it refuses every other input.
    if (s_ending || m_unloading || !m_enabled)
        return;
    Terminate();
}

namespace Program {

void end()
{
    if (s_ending)
        return;
    s_ending = true;
    std::vector<QPointer<Form>> forms(loadedForms().begin(), loadedForms().end());
    for (const QPointer<Form>& form : forms) {
        if (!form)
            continue;
        // Signals carry every handler of the program: blocking them means no
        // handler runs while the windows wait for their deferred deletion.
        form->blockSignals(true);
        for (QObject* child : form->findChildren<QObject*>())
            child->blockSignals(true);
        form->hide();
        form->deleteLater();
    }
    QCoreApplication::exit(0);
}

bool isEnding()
{
    return s_ending;
}

int loadedWindowCount()
{
    return int(loadedForms().size());
}

} // namespace Program
