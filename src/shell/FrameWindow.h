#pragma once

#include "common/Form.h"


class QMdiArea;
class QMdiSubWindow;
class QMenuBar;

// The frame window: holds the workbench as its one document window and shows
// the workbench's menus in its menu bar.
class FrameWindow : public Form {
    Q_OBJECT

public:
    FrameWindow();

    // Takes the workbench window in as the frame's document window.
    QMdiSubWindow* adopt(QWidget* document);
    QMenuBar* menuBar() const { return m_menuBar; }
    QMdiArea* clientArea() const { return m_area; }

protected:
    void Load() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QMenuBar* m_menuBar;
    QMdiArea* m_area;
};

FrameWindow& MDIForm1();
