#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Places a top-level window by its outer frame, title bar and border included.
// The window manager's frame arrives only after the window is on screen, so
// the window is first given the inner size that the frame of its kind had
// before, and put right once its own frame is known. Shown again after Hide,
// the window keeps the place and size it had.
class OuterFrame : public QObject {
public:
    explicit OuterFrame(QWidget& window);

    // Before the window exists, so that the position is the frame's corner
    // however late the window manager frames it.
    void place(const QRect& outer);
    // The user cannot resize the window; set before it is placed.
    void setFixedBorder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int kind() const;
    QMargins expectedFrame() const;
    void resizeInside(const QMargins& frame);
    void holdFixedBorder();
    void learnFrame();
    void refreshFrameAfterShow();

    QWidget& m_window;
    QRect m_outer;
    // The size given and the frame it was worked out for.
    QSize m_placedSize;
    QMargins m_placedFrame;
    bool m_fixedBorder = false;
};
