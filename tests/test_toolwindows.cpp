/*
 * Checks the windows opened from the workbench and the Help menu: the constants sheet, the
 * reaction timer and the two help windows. Two ways of leaving a window are told apart throughout:
 * its own button hides it and keeps the instance, while closing it unloads it and deletes the
 * object later. The sheet and the timer also disable the workbench while open, which the help
 * windows must not do. Tests hold windows in a QPointer and call settle() to see which of the two
 * happened. Each test runs between a fresh start() and end().
 */
#include "support/Fixture.h"

#include "common/Form.h"
#include "timer/ReactionTimer.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Fixture;

namespace {

// Looked up anew on each call, so no pointer to the workbench is carried from one program start to
// the next.
Form* workbench()
{
    return window("frmEditor");
}

// Lets the deferred deletion of an unloaded window happen.
void settle()
{
    // Deferred deletions normally wait for control to return to the event loop, which does not
    // happen inside a test body. The null receiver makes this cover all objects with such an event
    // pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class ToolWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { end(); }

    void ruleWindows_data()
    {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("caption");

        QTest::newRow("constants sheet") << "Command8" << "constant" << "Constants";
        QTest::newRow("reaction timer") << "Command14" << "tim" << "Timer";
    }

    // Opening disables the workbench; the window's own button hides it and
    // gives the workbench back; the same instance comes back on the next open.
    void ruleWindows()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, tool);
        QFETCH(QString, caption);

        click("frmEditor", launcher);
        // A QPointer turns null once its object is destroyed, so the later checks can tell a
        // hidden window from a deleted one.
        QPointer<Form> first = window(tool);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), caption);
        QVERIFY(!workbench()->Enabled());

        click(tool, "Command1");
        QVERIFY(workbench()->Enabled());
        QVERIFY(!first->isVisible());
        // Without this step a window wrongly unloaded by its button would still look alive, and
        // the next check would prove nothing.
        settle();
        QVERIFY(first);

        click("frmEditor", launcher);
        QCOMPARE(window(tool), first.data());
        QVERIFY(first->isVisible());
        QVERIFY(!workbench()->Enabled());
    }

    void closedOtherwise_data()
    {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("tool");

        // The sheet by its close box; the timer, which has none, by the window manager.
        QTest::newRow("constants sheet") << "Command8" << "constant";
        QTest::newRow("reaction timer") << "Command14" << "tim";
    }

    // Closed other than by its own button, the window is unloaded, the
    // workbench enabled, and the next open builds a fresh window.
    void closedOtherwise()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, tool);

        click("frmEditor", launcher);
        QPointer<Form> first = window(tool);
        QVERIFY(first);
        first->close();
        QVERIFY(workbench()->Enabled());
        // The window is out of the lookup as soon as it is closed, though the object itself lives
        // until settle() runs.
        QVERIFY(!window(tool));
        settle();
        QVERIFY(!first);

        click("frmEditor", launcher);
        QVERIFY(window(tool));
        QVERIFY(window(tool)->isVisible());
        QVERIFY(!workbench()->Enabled());
    }

    void disabledWorkbenchTakesNoClicks()
    {
        click("frmEditor", "Command8");
        // The constants sheet has just disabled the workbench, so this second launcher must not
        // open the timer.
        click("frmEditor", "Command14");
        QVERIFY(!window("tim"));
    }

    void menusWorkWhileWorkbenchIsDisabled()
    {
        click("frmEditor", "Command14");
        QVERIFY(!workbench()->Enabled());
        QAction* about = menuItem("mnuAbout");
        QVERIFY(about && about->isEnabled());
        about->trigger();
        QVERIFY(window("writeup") && window("writeup")->isVisible());
        // Opening a help window must not give the workbench back while the timer still holds it
        // disabled.
        QVERIFY(!workbench()->Enabled());
    }

    void helpWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("caption");

        QTest::newRow("about") << "mnuAbout" << "writeup" << "About Orvalis Version 1.0";
        QTest::newRow("thanks") << "mnuthanks" << "thanks" << "Thanks";
    }

    // Help windows disable nothing, come back as one window, hide on OK and
    // unload by their close box.
    void helpWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, tool);
        QFETCH(QString, caption);

        menuItem(item)->trigger();
        QPointer<Form> first = window(tool);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), caption);
        QVERIFY(workbench()->Enabled());

        // Triggered while the window is still showing; the later trigger repeats the check after
        // the window was hidden. Both must find the same instance.
        menuItem(item)->trigger();
        QCOMPARE(window(tool), first.data());

        click(tool, "Command1");
        QVERIFY(!first->isVisible());
        QVERIFY(workbench()->Enabled());

        menuItem(item)->trigger();
        QCOMPARE(window(tool), first.data());
        first->close();
        settle();
        QVERIFY(!first);
        QVERIFY(workbench()->Enabled());
    }

    void aboutTextsKeepTheirBlanks()
    {
        menuItem("mnuAbout")->trigger();
        const QString about = control<QLabel>("writeup", "Label1")->text();
        // The long texts are checked by their beginning, a middle part and their end, so the
        // passages in between may change unnoticed. The double blanks after full stops and at the
        // end are part of what is compared.
        QVERIFY(about.startsWith("Orvalis was created in 1996 by "));
        QVERIFY(about.contains(".  The purpose of the project was to provide a valuable Chemistry "
                               "resource for the novice chemistry student.  Orvalis is designed"));
        QVERIFY(about.endsWith("a supplement to a lecture course.  "));
        QCOMPARE(control<QLabel>("writeup", "Label2")->text(),
                 QString("Please see the included \"readme.txt\" file for information regarding this "
                         "version (1.0) of Orvalis."));
        const QString comments = control<QLabel>("writeup", "About")->text();
        QVERIFY(comments.startsWith("All comments about Orvalis can be directed to:  "));
        QVERIFY(comments.endsWith(".  Enjoy!"));
    }

    void constantsSheetRows()
    {
        click("frmEditor", "Command8");
        QCOMPARE(control<QLabel>("constant", "Label1")->text(), QString("Avogardro's number"));
        QCOMPARE(control<QLabel>("constant", "Label22")->text(), QString("F = 96,485.31 C/mol"));
        QCOMPARE(control<QLabel>("constant", "Label33")->text(), QString("Planck's constant"));
        // The text stops at the 10 because exponents are separate labels, which is why their
        // placement is checked as well.
        QCOMPARE(control<QLabel>("constant", "Label34")->text(), QString("h = 6.626076 x 10"));
        // Exponents stand above their row, subscripts below it.
        QLabel* row = control<QLabel>("constant", "Label5");
        // y() grows downwards, so a label that stands higher has the smaller value.
        QVERIFY(control<QLabel>("constant", "Label6")->y() < row->y());
        QVERIFY(control<QLabel>("constant", "Label4")->y() > control<QLabel>("constant", "Label3")->y());
        // findChildren() searches nested widgets too, so adding or dropping a label anywhere on
        // the sheet changes this count.
        QCOMPARE(window("constant")->findChildren<QLabel*>().size(), 46);
    }

    void timerCounts()
    {
        click("frmEditor", "Command14");
        auto* timer = qobject_cast<ReactionTimer*>(window("tim"));
        QVERIFY(timer);
        auto* num = control<QLabel>("tim", "num");
        auto* time = timer->findChild<QTimer*>("time");
        QCOMPARE(num->text(), QString("0"));
        QVERIFY(!time->isActive());

        click("tim", "sta");
        QVERIFY(time->isActive());
        QCOMPARE(time->interval(), 1000);
        for (const char* expected : {"1", "2", "3"}) {
            // The tick handler is called directly, which spares the test from waiting out the 1000
            // ms interval three times.
            timer->time_Timer();
            QCOMPARE(num->text(), QString(expected));
        }

        // Reset sets the count to zero but leaves the timer running, so the next tick shows 1
        // without another start.
        click("tim", "reset");
        QCOMPARE(num->text(), QString("0"));
        QVERIFY(time->isActive());
        timer->time_Timer();
        QCOMPARE(num->text(), QString("1"));

        click("tim", "sto");
        QVERIFY(!time->isActive());
        // Stopping a stopped timer must change nothing. Starting again then resumes from the kept
        // count, so one tick takes it from 1 to 2 rather than from 0 to 1.
        click("tim", "sto");
        QCOMPARE(num->text(), QString("1"));
        click("tim", "sta");
        timer->time_Timer();
        QCOMPARE(num->text(), QString("2"));
    }

    void timerRunsOnWhileHidden()
    {
        click("frmEditor", "Command14");
        auto* timer = qobject_cast<ReactionTimer*>(window("tim"));
        click("tim", "sta");
        timer->time_Timer();
        click("tim", "Command1");
        QVERIFY(workbench()->Enabled());
        QVERIFY(!timer->isVisible());
        QVERIFY(timer->findChild<QTimer*>("time")->isActive());
        // One tick came before hiding and this one comes while hidden, so the reopened window must
        // show 2.
        timer->time_Timer();

        click("frmEditor", "Command14");
        QCOMPARE(window("tim"), timer);
        QCOMPARE(control<QLabel>("tim", "num")->text(), QString("2"));
    }

    void closingTheFrameWithAToolOpenEndsTheProgram()
    {
        click("frmEditor", "Command14");
        click("tim", "sta");
        // At this point the timer is running and its window is open. The program must stop running
        // on the close alone, before end() is called to clear the remaining windows.
        window("MDIForm1")->close();
        QVERIFY(!running());
        end();
        QCOMPARE(Program::loadedWindowCount(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ToolWindowsTest)
#include "test_toolwindows.moc"
