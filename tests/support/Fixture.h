#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class Form;
class QAction;

// The shared fixture of the tests: the program started in-process, its windows
// and controls found by objectName, clicks, modal dialogs answered, and the
// program ended.
namespace Fixture {

// Starts the program as main does and returns once the splash window is gone.
void start();
// Ends the program (if it still runs) and waits until every window is gone.
void end();
// True while any window of the program is loaded.
bool running();

// A loaded window by its name ("frmEditor", "periodic", "na"), or null.
Form* window(const QString& name);

// A control of a loaded window by its name; fails the test if it is missing.
template <typename T = QWidget>
T* control(const QString& windowName, const QString& controlName);

// A menu item of the workbench's menus by its name ("mnuAbout", "mnuFileItem(1)").
QAction* menuItem(const QString& name);

// Clicks a control with the left mouse button.
void click(QWidget* widget);
void click(const QString& windowName, const QString& controlName);

// Makes a page of the workbench's tab control current by clicking its tab.
void selectPage(int index);

QObject* findObject(const QString& windowName, const QString& controlName);

// True on a real X server, where a window manager frames the windows.
bool onRealDisplay();
// Asks to close a top-level window as the window manager's close box does:
// on a real display through the window manager itself.
void closeFromWindowManager(QWidget* window);

// What a message box showed.
struct Message {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// What a file dialog offered.
struct FileDialogSeen {
    QStringList filters;
    QString selectedFilter;
    bool saving = false;
};

// Answers the modal dialogs that the program shows, in order, and records
// what each showed. Arm the answers before the click that opens the dialog.
// A dialog with no answer left is closed after a couple of seconds and
// counted as unexpected, so that a wrong turn fails the test instead of
// hanging it. Delete the answerer in cleanup().
class DialogAnswerer : public QObject {
    Q_OBJECT

public:
    DialogAnswerer();
    ~DialogAnswerer() override;

    // The next message box is answered with this button.
    void answerMessage(QMessageBox::StandardButton button = QMessageBox::Ok);
    // The next file dialog chooses this path.
    void chooseFile(const QString& path);
    // The next file dialog is cancelled.
    void cancelFile();

    QList<Message> messages;
    QList<FileDialogSeen> fileDialogs;
    int unexpected = 0;

    // True once every armed answer has been used.
    bool done() const { return m_answers.isEmpty(); }

private:
    struct Answer {
        enum Kind { MessageBoxAnswer, FileChosen, FileCancelled } kind;
        QMessageBox::StandardButton button;
        QString path;
    };

    void poll();
    void record(QMessageBox* box);

    QQueue<Answer> m_answers;
    QTimer m_timer;
    QPointer<QWidget> m_lastSeen;
    int m_idleTicks = 0;
    int m_stuckTicks = 0;
};

} // namespace Fixture

#include <QTest>

template <typename T>
T* Fixture::control(const QString& windowName, const QString& controlName)
{
    QObject* object = findObject(windowName, controlName);
    T* typed = qobject_cast<T*>(object);
    if (!typed)
        qWarning("control %s of %s not found", qPrintable(controlName), qPrintable(windowName));
    return typed;
}
