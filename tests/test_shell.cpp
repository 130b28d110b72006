/*
 * Checks the program's shell from start-up to shutdown: the order in which windows appear, the
 * state the frame and workbench are left in, page switching, and how message box flags become
 * icons, buttons and return values. The test framework calls init() and cleanup() around each
 * test, so a test body begins with a started program. Tests about start-up or shutdown also call
 * end() or start() themselves, so end() can run twice in one test. Windows and controls are found
 * by object name, and a window that is not loaded is expected to come back as null.
 */
#include "support/Fixture.h"

#include "common/Form.h"
#include "common/MessageBox.h"
#include "shell/TabControl.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Fixture;

namespace {

// Records the order in which the program's windows are first shown.
class ShowWatcher : public QObject {
public:
    QStringList shown;
    bool splashVisibleWhenFrameShown = false;

protected:
    // Installed on the application, this sees events for every widget, so the cast keeps only
    // forms. Returning false lets each event go on to its receiver.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<Form*>(object)) {
            const QString name = object->objectName();
            if (!shown.contains(name))
                shown << name;
            // The splash has to be sampled at this moment, because it is gone again by the time
            // start() returns.
            if (name == "MDIForm1") {
                Form* splash = window("opener");
                splashVisibleWhenFrameShown = splash && splash->isVisible();
            }
        }
        return false;
    }
};

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { end(); }

    // The splash is on screen when the frame shows and gone once start-up is over.
    void splashCoversTheLoad()
    {
        // init() has already started the program. It is ended here so that the watcher is in place
        // before the first window of a new start shows.
        end();
        ShowWatcher watcher;
        qApp->installEventFilter(&watcher);
        start();
        qApp->removeEventFilter(&watcher);
        // value(0) gives an empty string for an empty list, so a start that showed nothing fails
        // the comparison instead of reading out of range.
        QCOMPARE(watcher.shown.value(0), QString("opener"));
        QVERIFY(watcher.shown.contains("MDIForm1"));
        QVERIFY(watcher.splashVisibleWhenFrameShown);
        QVERIFY(!window("opener"));
    }

    void startUpLeavesFrameAndWorkbench()
    {
        QVERIFY(!window("opener"));
        Form* frame = window("MDIForm1");
        Form* workbench = window("frmEditor");
        QVERIFY(frame && frame->isVisible());
        QVERIFY(workbench && workbench->isVisible());
        QCOMPARE(frame->windowTitle(), QString("Orvalis"));
        QCOMPARE(workbench->windowTitle(), QString("Orvalis  Version 1.0"));
        // The workbench's own pos() would be relative to its parent widget, so the parent's
        // position is the one that tells where it sits.
        QCOMPARE(workbench->parentWidget()->pos(), QPoint(0, 0));
        QVERIFY(workbench->Enabled());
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

    void closingTheFrameEndsTheEventLoop()
    {
        // The close is queued so that it runs inside exec(). A quit requested before the loop
        // starts has no effect, and exec() would then go on waiting.
        QTimer::singleShot(0, [] { window("MDIForm1")->close(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!running());
        end();
        QCOMPARE(Program::loadedWindowCount(), 0);
    }

    void endingRunsNoFurtherHandler()
    {
        // Fetched before the shutdown and clicked after it, so the test relies on the button
        // object outliving Program::end().
        auto* launcher = control<QPushButton>("frmEditor", "Command14");
        Program::end();
        // The workbench's handlers are gone with it: a click opens nothing.
        launcher->click();
        QVERIFY(!window("tim"));
        end();
        QCOMPARE(Program::loadedWindowCount(), 0);
    }

    void pagesKeepTheirTextAcrossSwitches()
    {
        selectPage(4);
        auto* box = control<QLineEdit>("frmEditor", "cel");
        QVERIFY(box);
        // The blanks around the number show that switching pages neither trims nor reformats the
        // text.
        box->setText(" 12 ");
        selectPage(1);
        QVERIFY(!box->isVisible());
        selectPage(4);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString(" 12 "));
    }

    void messageBoxFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("answerButton");
        QTest::addColumn<int>("answer");

        const int ok = QMessageBox::Ok;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("16 critical") << 16 << "Mass Converter" << int(QMessageBox::Critical) << ok
                                     << int(QMessageBox::NoButton) << ok << 1;
        QTest::newRow("48 exclamation") << 48 << "Calculator" << int(QMessageBox::Warning) << ok
                                        << int(QMessageBox::NoButton) << ok << 1;
        // Both 292 rows expect the same box, a question with Yes and No where No is the default.
        // They differ in the button pressed: No must return 7 and Yes 6.
        QTest::newRow("292 answered no") << 292 << "" << int(QMessageBox::Question) << yesNo
                                         << int(QMessageBox::No) << int(QMessageBox::No) << 7;
        QTest::newRow("292 answered yes") << 292 << "" << int(QMessageBox::Question) << yesNo
                                          << int(QMessageBox::No) << int(QMessageBox::Yes) << 6;
    }

    void messageBoxFlags()
    {
        QFETCH(int, flags);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, answerButton);
        QFETCH(int, answer);

        // The reply is arranged beforehand because MsgBox returns the answer itself, leaving this
        // function no chance to press a button meanwhile.
        DialogAnswerer answerer;
        answerer.answerMessage(QMessageBox::StandardButton(answerButton));
        QCOMPARE(MsgBox("Some text", flags, title), answer);
        QCOMPARE(answerer.messages.size(), 1);
        const Message& seen = answerer.messages.first();
        QCOMPARE(seen.text, QString("Some text"));
        QCOMPARE(seen.title, title.isEmpty() ? QString("Orvalis") : title);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(int(seen.buttons), buttons);
        // NoButton in a row means that the default is left unchecked, as for 16 and 48.
        if (defaultButton != QMessageBox::NoButton)
            QCOMPARE(int(seen.defaultButton), defaultButton);
        QCOMPARE(answerer.unexpected, 0);
    }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
