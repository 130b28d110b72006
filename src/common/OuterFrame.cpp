#include "common/OuterFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QWidget>
#include <QWindow>

#include <map>
#include <optional>

namespace {

// The frames the window manager has put around each kind of window so far.
struct LearntFrames {
    std::map<int, QMargins> byKind;
    std::optional<QMargins> latest;
};

LearntFrames& learntFrames()
{
    static LearntFrames frames;
    return frames;
}

} // namespace

OuterFrame::OuterFrame(QWidget& window)
    : QObject(&window)
    , m_window(window)
{
    m_window.installEventFilter(this);
}

void OuterFrame::place(const QRect& outer)
{
    m_outer = outer;
    resizeInside(expectedFrame());
    m_window.move(m_outer.topLeft());
}

void OuterFrame::setFixedBorder()
{
    m_fixedBorder = true;
    holdFixedBorder();
}

int OuterFrame::kind() const
{
    // Window managers leave the resize handles off a window of fixed size.
    return int(m_window.windowFlags()) ^ (m_fixedBorder ? 1 << 30 : 0);
}

QMargins OuterFrame::expectedFrame() const
{
    if (m_window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    const LearntFrames& frames = learntFrames();
    const auto known = frames.byKind.find(kind());
    if (known != frames.byKind.end())
        return known->second;
    return frames.latest.value_or(QMargins());
}

void OuterFrame::resizeInside(const QMargins& frame)
{
    const QSize inner = m_outer.size().shrunkBy(frame);
    // A fixed border stays fixed throughout: a window manager frames a
    // window that may be resized differently.
    if (m_fixedBorder)
        m_window.setFixedSize(inner);
    else if (m_window.size() != inner)
        m_window.resize(inner);
    m_placedSize = inner;
    m_placedFrame = frame;
}

void OuterFrame::holdFixedBorder()
{
    if (m_fixedBorder)
        m_window.setFixedSize(m_window.size());
}

void OuterFrame::learnFrame()
{
    QWindow* handle = m_window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (m_outer.isNull() || frame.isNull() || frame == m_placedFrame)
        return;
    LearntFrames& frames = learntFrames();
    frames.byKind[kind()] = frame;
    frames.latest = frame;
    // The frame's corner is in place already; the size is put right unless
    // the user or the program has resized the window meanwhile.
    if (m_window.size() == m_placedSize)
        resizeInside(frame);
}

void OuterFrame::refreshFrameAfterShow()
{
    // Shown again after Hide, the window is framed where it was, so nothing
    // moves and the toolkit would go on reporting it unframed; a move to the
    // same place brings its frame up to date.
    QWindow* handle = m_window.windowHandle();
    if (!handle->frameMargins().isNull() && handle->geometry() == m_window.geometry()
        && m_window.frameGeometry() != handle->frameGeometry()) {
        QMoveEvent same(handle->position(), handle->position());
        QCoreApplication::sendEvent(handle, &same);
    }
}

bool OuterFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && m_window.isWindow()) {
        switch (event->type()) {
        case QEvent::Show:
            holdFixedBorder();
            if (QWindow* handle = m_window.windowHandle())
                handle->installEventFilter(this);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The frame comes with the move or resize that framing causes.
            if (m_window.isVisible())
                learnFrame();
            break;
        default:
            break;
        }
    } else if (watched == m_window.windowHandle() && event->type() == QEvent::Expose) {
        // Some platforms frame a window before it is first exposed, and
        // nothing moves then; it is put right once the exposure is over.
        QMetaObject::invokeMethod(this, &OuterFrame::learnFrame, Qt::QueuedConnection);
        refreshFrameAfterShow();
    }
    return false;
}
