#include "shell/SplashWindow.h"

#include "common/Controls.h"
#include "shell/FrameWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

using Controls::Place;

SplashWindow::SplashWindow()
    : Form(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Form1"));
    setOuterGeometry(2895, 2895, 6045, 1965);

    // The picture's edges lie just outside the window, so it covers it whole.
    Picture1 = Controls::place(new QLabel(this), QStringLiteral("Picture1"), Place{-30, -15, 6120, 2025});
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/splash.bmp")));
}

namespace {

// Long enough for a window manager to map the splash, short enough that a
// display which never exposes it does not hold up the start.
constexpr int kPaintWaitMs = 1000;

} // namespace

void SplashWindow::Load()
{
    Picture1->installEventFilter(this);
    Show();
    yieldUntilPainted();
    Picture1->removeEventFilter(this);
    MDIForm1().Show();
    Unload();
}

void SplashWindow::yieldUntilPainted()
{
    // A single pass over the pending events does not cover a real display:
    // the window manager maps the splash and the server exposes it a little
    // later. Only the splash exists now, so only its painting happens here.
    QCoreApplication::processEvents();
    if (m_painted)
        return;
    QEventLoop yield;
    m_yield = &yield;
    QTimer::singleShot(kPaintWaitMs, &yield, &QEventLoop::quit);
    yield.exec(QEventLoop::ExcludeUserInputEvents);
    m_yield = nullptr;
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The bitmap reaches the screen when this paint's pass is flushed, just
    // after it returns.
    if (watched == Picture1 && event->type() == QEvent::Paint) {
        m_painted = true;
        if (m_yield)
            QTimer::singleShot(0, m_yield, &QEventLoop::quit);
    }
    return Form::eventFilter(watched, event);
}

SplashWindow& opener()
{
    static FormSlot<SplashWindow> slot(QStringLiteral("opener"));
    return slot();
}
