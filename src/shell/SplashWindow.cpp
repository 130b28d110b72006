#include "shell/SplashWindow.h"

#include "common/Twips.h"
#include "shell/FrameWindow.h"

#include <QCoreApplication>
#include <QLabel>

SplashWindow::SplashWindow()
    : Form(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Form1"));
    setOuterGeometry(2895, 2895, 6045, 1965);

    // The picture's edges lie just outside the window, so it covers it whole.
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(-30, -15, 6120, 2025));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/splash.bmp")));
}

void SplashWindow::Load()
{
    Show();
    // Let the splash paint before the frame and the workbench load.
    QCoreApplication::processEvents();
    MDIForm1().Show();
    Unload();
}

SplashWindow& opener()
{
    static FormSlot<SplashWindow> slot(QStringLiteral("opener"));
    return slot();
}
