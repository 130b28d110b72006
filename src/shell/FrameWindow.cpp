/*
 * Builds the outer window, a menu bar above an MDI area, and leaves the program's life to the
 * workbench. Load() shows the workbench, whose creation calls back into menuBar() and adopt(), so
 * the constructor must have made both the bar and the area by then.
 */
#include "shell/FrameWindow.h"

#include "shell/WorkbenchWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

FrameWindow::FrameWindow()
{
    setWindowTitle(QStringLiteral("Orvalis"));
    setWindowIcon(QIcon(QStringLiteral(":/orvalis.png")));
    setOuterGeometry(1485, 705, 8295, 7170);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    layout->setMenuBar(m_menuBar);

    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("clientArea"));
    m_area->setBackground(QColor(255, 255, 128));
    // The workbench is taller than the client area of the frame's first size.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_area);
}

// The area owns the returned sub-window, which has no title bar or border of its own.
QMdiSubWindow* FrameWindow::adopt(QWidget* document)
{
    QMdiSubWindow* sub = m_area->addSubWindow(document, Qt::FramelessWindowHint);
    sub->setObjectName(QStringLiteral("frmEditorFrame"));
    return sub;
}

void FrameWindow::Load()
{
    frmEditor().Show();
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    // Closing the frame in any way asks the workbench, which never refuses.
    event->ignore();
    // Once the program is ending, the close is still ignored but the workbench is not asked a
    // second time.
    if (!Program::isEnding())
        frmEditor().QueryUnload();
}

FrameWindow& MDIForm1()
{
    static FormSlot<FrameWindow> slot(QStringLiteral("MDIForm1"));
    return slot();
}
