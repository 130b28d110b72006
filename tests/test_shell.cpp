#include "support/Fixture.h"

#include "common/Form.h"
#include "shell/TabControl.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace Fixture;

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { end(); }

    void startUpLeavesFrameAndWorkbench()
    {
        QVERIFY(!window("opener"));
        Form* frame = window("MDIForm1");
        Form* workbench = window("frmEditor");
        QVERIFY(frame && frame->isVisible());
        QVERIFY(workbench && workbench->isVisible());
        QCOMPARE(frame->windowTitle(), QString("Orvalis"));
        QCOMPARE(workbench->windowTitle(), QString("Orvalis  Version 1.0"));
        QCOMPARE(workbench->parentWidget()->pos(), QPoint(0, 0));
        QVERIFY(workbench->isEnabled());
        QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    }

    void functionsPageIsCurrent()
    {
        auto* tabs = control<TabControl>("frmEditor", "SSTab1");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(control<QPushButton>("frmEditor", "Command8")->isVisible());
    }

    void menusInOrder()
    {
        QMenuBar* bar = window("MDIForm1")->findChild<QMenuBar*>();
        QStringList titles;
        for (QAction* action : bar->actions())
            titles << action->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Help"}));
    }

    void closingTheFrameEndsTheProgram()
    {
        window("MDIForm1")->close();
        QVERIFY(Program::isEnding() || Program::loadedWindowCount() == 0);
        end();
        QCOMPARE(Program::loadedWindowCount(), 0);
    }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
