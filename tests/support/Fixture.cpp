/*
 * Runs the program inside the test process and acts on it as a user would: windows and controls
 * are looked up by objectName and receive mouse clicks or close requests. A click that opens a
 * modal dialog does not return until that dialog closes, so DialogAnswerer works from a timer that
 * keeps firing in the dialog's own event loop and takes one queued answer for each dialog. Between
 * tests, end() drains the deletions and the quit request that would otherwise reach the next
 * start().
 */
#include "support/Fixture.h"

#include "common/Fonts.h"
#include "common/Form.h"
#include "shell/Program.h"
#include "shell/TabControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QProcess>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace Fixture {

void start()
{
    static bool fontsReady = false;
    // Once per process: the substitutions stay installed, and the application must outlive the
    // closing of the last window because the next test starts the program again in it.
    if (!fontsReady) {
        installFontSubstitutions();
        qApp->setQuitOnLastWindowClosed(false);
        fontsReady = true;
    }
    startProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Lay the windows out as the event loop would before the user's first click.
    QCoreApplication::processEvents();
}

void end()
{
    if (!Program::isEnding() && Program::loadedWindowCount() > 0)
        Program::end();
    // Windows go by deferred deletion, so each round delivers those first; the bound of 100 rounds
    // keeps a window that never unloads from hanging the tests.
    for (int i = 0; i < 100 && Program::loadedWindowCount() > 0; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Ending the program asks the main event loop to quit. Tests run without
    // one, so the request would stay pending and end the next dialog's loop at
    // once; a main loop that runs and quits takes it away.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

bool running()
{
    return Program::loadedWindowCount() > 0 && !Program::isEnding();
}

Form* window(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* form = qobject_cast<Form*>(widget);
        // A window that is unloading may still exist beside a new one of the same name, so it is
        // passed over.
        if (form && form->objectName() == name && !form->isUnloading())
            return form;
    }
    return nullptr;
}

QObject* findObject(const QString& windowName, const QString& controlName)
{
    Form* form = window(windowName);
    if (!form)
        return nullptr;
    return form->findChild<QObject*>(controlName);
}

QAction* menuItem(const QString& name)
{
    Form* frame = window(QStringLiteral("MDIForm1"));
    return frame ? frame->findChild<QAction*>(name) : nullptr;
}

void click(QWidget* widget)
{
    // A failed check returns only from this helper; the test function goes on, with the failure
    // recorded.
    QVERIFY2(widget, "no widget to click");
    QTest::mouseClick(widget, Qt::LeftButton);
}

void click(const QString& windowName, const QString& controlName)
{
    QWidget* widget = control<QWidget>(windowName, controlName);
    QVERIFY2(widget, qPrintable(windowName + "." + controlName + " not found"));
    click(widget);
}

void selectPage(int index)
{
    auto* tabs = control<TabControl>(QStringLiteral("frmEditor"), QStringLiteral("SSTab1"));
    QVERIFY(tabs);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    // Catches a click that did not switch the page, on a disabled tab for instance.
    QCOMPARE(tabs->currentIndex(), index);
}

bool onRealDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void closeFromWindowManager(QWidget* window)
{
    QVERIFY2(window && window->isWindow(), "no top-level window to close");
    if (onRealDisplay()) {
        // The window manager sends the close request, as its close box would.
        const QString id = QString::number(window->winId());
        // wmctrl takes the window by its numeric id (-i) and asks for it to be closed (-c); the
        // request arrives asynchronously, hence the wait.
        QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id}), 0);
        QTest::qWait(300);
    } else {
        QCloseEvent request;
        QCoreApplication::sendEvent(window->windowHandle(), &request);
    }
}

DialogAnswerer::DialogAnswerer()
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
    m_timer.start();
}

DialogAnswerer::~DialogAnswerer() = default;

void DialogAnswerer::answerMessage(QMessageBox::StandardButton button)
{
    m_answers.enqueue({Answer::MessageBoxAnswer, button, {}});
}

void DialogAnswerer::chooseFile(const QString& path)
{
    m_answers.enqueue({Answer::FileChosen, QMessageBox::NoButton, path});
}

void DialogAnswerer::cancelFile()
{
    m_answers.enqueue({Answer::FileCancelled, QMessageBox::NoButton, {}});
}

void DialogAnswerer::record(QMessageBox* box)
{
    Message seen;
    seen.text = box->text();
    seen.title = box->windowTitle();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    if (QPushButton* byDefault = box->defaultButton())
        seen.defaultButton = box->standardButton(byDefault);
    messages.append(seen);
}

void DialogAnswerer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // m_lastSeen is a QPointer and turns null when the dialog is deleted, so a new dialog at the
    // same address is not taken for the old one.
    if (modal == m_lastSeen) {
        // Answered but still open (a file dialog that opened a folder, say):
        // closed after a while, so that the test fails instead of hanging.
        if (++m_stuckTicks >= 100) {
            // At 20 ms a tick, 100 ticks are about two seconds; counting from zero again, a dialog
            // that stays open is closed and counted every two seconds.
            m_stuckTicks = 0;
            ++unexpected;
            modal->close();
        }
        return;
    }
    m_stuckTicks = 0;

    if (m_answers.isEmpty()) {
        // Give an expected answer the chance to be armed, then close it.
        if (++m_idleTicks < 100)
            return;
        ++unexpected;
        m_lastSeen = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            record(box);
        modal->close();
        return;
    }
    m_idleTicks = 0;
    // Set before answering, so that a poll while the dialog is still closing does not spend the
    // next answer on it.
    m_lastSeen = modal;
    const Answer answer = m_answers.dequeue();

    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        record(box);
        QAbstractButton* button = box->button(answer.button);
        // The answer is already out of the queue: one of the wrong kind, or for a button the box
        // lacks, is used up and counted as unexpected.
        if (answer.kind != Answer::MessageBoxAnswer || !button) {
            ++unexpected;
            box->close();
            return;
        }
        button->click();
        return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        fileDialogs.append({dialog->nameFilters(), dialog->selectedNameFilter(),
                            dialog->acceptMode() == QFileDialog::AcceptSave});
        if (answer.kind != Answer::FileChosen) {
            if (answer.kind != Answer::FileCancelled)
                ++unexpected;
            dialog->reject();
            return;
        }
        // Typing the path races nothing, unlike selectFile() and accept().
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            ++unexpected;
            dialog->reject();
            return;
        }
        edit->setText(answer.path);
        QTest::keyClick(edit, Qt::Key_Return);
        return;
    }
    ++unexpected;
    modal->close();
}

} // namespace Fixture
