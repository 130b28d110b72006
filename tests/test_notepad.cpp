/*
 * Drives the notepad through its menus and dialogs, then checks what the user would see and what
 * ends up on disk. init() gives each row a started program, an empty folder for its files, a cache
 * folder and a DialogAnswerer. A test queues its answers there before it triggers a menu item,
 * because the dialogs run inside trigger(); afterwards it checks that the answers were used up and
 * compares text, caption, current name, recent entries or file bytes. Rows that need an
 * unprivileged user run this executable again as nobody, and the kill test saves in a separate
 * child program. Expected results stand mostly in the _data slots, so a change of behaviour
 * usually means a change of rows.
 */
#include "support/Fixture.h"

#include "common/Form.h"
#include "notepad/LongLines.h"
#include "notepad/NotepadFiles.h"
#include "notepad/NotepadText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QThread>

#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <csignal>
#include <memory>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Fixture;

namespace {

// The caption verifyState() expects for an empty captionName, as at the start. New does not bring
// it back: after New the caption is the one made for "Untitled".
const QString InitialCaption = QStringLiteral("Orvalis  Version 1.0");
// Expected in a box titled "Text Editor", while the tests expect the other messages under
// "Orvalis".
const QString OpenError = QStringLiteral("Error encountered while trying to open file, please retry.");
const QString OverwriteQuestion = QStringLiteral("Overwrite existing file?");
const QString CloseError = QStringLiteral("Error occurred while trying to close file, please retry.");
// Expected when the text has a character with no byte in Windows-1252, such as a Greek omega. The
// euro sign has one, 0x80, and does not lead to this question.
const QString UnstorableQuestion = QStringLiteral(
    "Some characters of the text cannot be saved in a text file and would be written as \"?\". "
    "Save anyway?");
// Given to fileCommand() in place of a file name, it cancels the dialog instead of choosing a
// file.
const QString Cancel = QStringLiteral("<cancel>");
// The tests open files of one byte more, 67,108,865 bytes, and expect the open message for them.
constexpr qint64 SizeLimit = 64 * 1024 * 1024;

// The unprivileged user and group of the child runs.
constexpr uid_t Nobody = 65534;

// Goes by the effective user, the one permission checks use. Root may read and write files
// whatever their permission bits say, so rows about missing permissions prove nothing when run as
// root.
bool runningAsRoot()
{
    return geteuid() == 0;
}

// An answer other than "yes" and "no" counts as Ok. fileCommands() does not call this for an empty
// answer, which means that no box is expected.
QMessageBox::StandardButton buttonFor(const QString& answer)
{
    if (answer == "yes")
        return QMessageBox::Yes;
    if (answer == "no")
        return QMessageBox::No;
    return QMessageBox::Ok;
}

// flags picks one of two kinds of box: 292 is a question with Yes and No where No is the default,
// 48 a warning with Ok alone. Any other number fails at the comparison with 48, so a mistyped row
// does not pass as a warning.
void verifyMessage(const Message& seen, const QString& text, int flags, const QString& title)
{
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, title);
    if (flags == 292) {
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.defaultButton, QMessageBox::No);
    } else {
        QCOMPARE(flags, 48);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

// Gives 254 bytes, NUL among them. CR and LF are left out because they are read as line breaks and
// saved as CR LF pairs, so they would not come back byte for byte.
QByteArray everyByteButCrLf()
{
    QByteArray bytes;
    // The counter is an int because an 8-bit one would wrap before it reached 256 and the loop
    // would not end.
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes.append(char(b));
    }
    return bytes;
}

} // namespace

// Qt Test calls init() and cleanup() around each row, fills the rows from the slot with the test's
// name and _data, and runs the other slots as tests. The helpers are declared outside the slots
// section so that they are not run as tests.
class NotepadTest : public QObject {
    Q_OBJECT

private:
    // The folder in which path() resolves names. Some tests compare its whole listing, so helper
    // files that are not part of a case belong elsewhere.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The user's cache folder, where copies of old text go that cannot stand beside their file.
    std::unique_ptr<QTemporaryDir> m_cache;
    // Holds the answers queued for coming dialogs and records the message boxes and file dialogs
    // seen. It is new for each row, so a test can compare the number of messages without
    // subtracting earlier ones.
    std::unique_ptr<DialogAnswerer> m_answerer;

    // "Untitled" stays as it is because New makes it the current name without any folder. Callers
    // treat an empty name and the cancel marker themselves before they come here.
    QString path(const QString& name) const
    {
        return name == "Untitled" ? name : m_dir->filePath(name);
    }

    // Writes the bytes without text translation, so the rows decide on the line ends. The file is
    // flushed and closed when it goes out of scope. A failed check here returns from this helper
    // alone: the row is marked as failed, but the calling test goes on.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened gives the same result as an empty one in a comparison. Where
    // the difference matters, the test has to check for existence as well, as
    // unstorableCharacters() does.
    QByteArray readFile(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The copies of old text that the program's folder of the cache holds.
    QStringList cachedCopies() const
    {
        // A folder that does not exist lists as empty, which counts as no copy left. System adds
        // entries that are neither files nor folders, such as sockets and broken links.
        return QDir(m_cache->filePath("orvalis")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }

    // The paths of the copies of old text beside the files and in the cache.
    QStringList copiesOfOldText() const
    {
        // Beside a file, a copy is recognised by a final "~", as in old.txt~; in the cache folder
        // each listed entry counts. The kill test empties both folders at the start of a round, so
        // a file of the user's that ends in "~" cannot be taken for a copy there.
        QStringList copies;
        for (const QString& entry : QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (entry.endsWith('~'))
                copies << path(entry);
        }
        for (const QString& entry : cachedCopies())
            copies << m_cache->filePath("orvalis/" + entry);
        return copies;
    }

    // Points the user's cache at a file, where no folder can be made.
    void takeAwayTheCache()
    {
        // A plain file in the way stops root too, which a write-protected folder would not. It
        // lies outside the "orvalis" folder, so cachedCopies() still lists nothing.
        const QString notAFolder = m_cache->filePath("not a folder");
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // This has to happen before the save that looks for the cache. init() points the variable
        // at a fresh folder again for the next row.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(notAFolder));
    }

    // Looked up at each call, so no pointer is kept beyond the program that cleanup() ends.
    static NotepadFiles* files()
    {
        return window("frmEditor")->findChild<NotepadFiles*>("NotepadFiles");
    }

    static QPlainTextEdit* box() { return control<QPlainTextEdit>("frmEditor", "txtEdit"); }

    static QString caption() { return window("frmEditor")->windowTitle(); }

    // The menus belong to the frame window, although they act on the text in the editor window.
    static QMenu* menu(const char* name) { return window("MDIForm1")->findChild<QMenu*>(name); }

    // The recent entries as the File menu shows them, in menu order.
    static QStringList recentEntries()
    {
        QStringList shown;
        for (QAction* action : menu("mnuFile")->actions()) {
            const QString name = action->objectName();
            // Index 0 is the separator above the entries and not an entry itself.
            if (name.startsWith("mnuFileArray(") && name != "mnuFileArray(0)") {
                // The entry numbers must run from 1 without a gap: after entry 1, shown.size() is
                // 1 and the next name has to be mnuFileArray(2). Otherwise the list returned holds
                // a description of the fault, which matches no expected list and so appears in the
                // caller's failed comparison.
                if (name != QString("mnuFileArray(%1)").arg(shown.size() + 1) || !action->isVisible())
                    return {"entry out of order or hidden: " + name};
                shown << action->text();
            }
        }
        return shown;
    }

    // A menu takes a single "&" as the mark of an access key and shows "&&" as one "&", so a path
    // with "&" is expected in doubled form.
    QStringList recentEntriesFor(const QStringList& names) const
    {
        QStringList shown;
        for (const QString& name : names)
            shown << QString(path(name)).replace("&", "&&");
        return shown;
    }

    // An empty captionName stands for the initial caption and an empty currentName for no name at
    // all. The two are separate because they can differ: after a failed Open of missing.txt the
    // current name is missing.txt, while the caption still names a.txt.
    void verifyState(const QString& text, const QString& captionName, const QString& currentName,
                     const QStringList& recent)
    {
        QCOMPARE(box()->toPlainText(), text);
        QCOMPARE(caption(), captionName.isEmpty() ? InitialCaption
                                                  : NotepadFiles::captionFor(path(captionName)));
        QCOMPARE(files()->CurrentFileName(), currentName.isEmpty() ? QString() : path(currentName));
        QCOMPARE(recentEntries(), recentEntriesFor(recent));
        // The cast gives both sides of QCOMPARE one type, since size() returns a wider integer.
        QCOMPARE(files()->RecentFileCount(), qint16(recent.size()));
        // The separator is expected to show exactly when there is at least one entry below it.
        QCOMPARE(menuItem("mnuFileArray(0)")->isVisible(), !recent.isEmpty());
    }

    // Chooses Open... or Save As..., answers its dialog with the file (or
    // cancels it) and then the message boxes that follow with these buttons.
    void fileCommand(const char* item, const QString& name, const QList<QMessageBox::StandardButton>& answers)
    {
        // The answers must be queued before the trigger at the end: trigger() does not return
        // until the dialogs it opens are closed, so nothing could be answered after it.
        if (name == Cancel)
            m_answerer->cancelFile();
        else
            m_answerer->chooseFile(path(name));
        for (QMessageBox::StandardButton answer : answers)
            m_answerer->answerMessage(answer);
        menuItem(item)->trigger();
    }
    // The index is the item's place in the File menu: 0 New, 1 Open..., 2 Save As..., 3 the
    // separator, 4 Exit.
    void open(const QString& name, const QList<QMessageBox::StandardButton>& answers = {})
    {
        fileCommand("mnuFileItem(1)", name, answers);
    }
    void saveAs(const QString& name, const QList<QMessageBox::StandardButton>& answers = {})
    {
        fileCommand("mnuFileItem(2)", name, answers);
    }

    // Checks both directions: an answer left in the queue means that an expected dialog did not
    // come, and a dialog that came unexpectedly is counted.
    void verifyAllAnswered()
    {
        QVERIFY(m_answerer->done());
        QCOMPARE(m_answerer->unexpected, 0);
    }

    // Qt matches a window's shortcuts while that window is active, so key presses such as Ctrl+C
    // need this first. The window system grants activation with a delay, hence the wait before the
    // focus is set.
    static void activateFrame()
    {
        Form* frame = window("MDIForm1");
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        box()->setFocus();
    }

    // Opens the Edit menu from the menu bar, as a user would, and closes it again.
    static void openEditMenu()
    {
        // Opening the menu is what brings Cut and Copy into line with the selection, so tests call
        // this after select() when the state of these items matters.
        QMenuBar* bar = window("MDIForm1")->findChild<QMenuBar*>();
        QMenu* edit = menu("mnuEdit");
        // actionGeometry() gives the title's rectangle in the bar's own coordinates, which
        // mouseClick() expects for a click on the bar.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
        QTRY_VERIFY(edit->isVisible());
        edit->hide();
        // An open popup takes the keyboard and mouse input, so the next step may start when it is
        // gone and not before.
        QTRY_VERIFY(!edit->isVisible());
    }

    // Equal positions set the caret and select nothing. A line break counts as one position: in
    // "hello world\nline two", 6 to 16 selects "world\nline".
    static void select(int start, int end)
    {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }

    // Runs the current row again in a child run of this test as the
    // unprivileged user nobody, and passes when the child passes.
    void runThisRowAsNobody()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // QTemporaryDir makes the folder for its creator alone, here root. Without the change of
        // owner the child could not use its runtime folder.
        QCOMPARE(::chown(QFile::encodeName(runtime.path()), Nobody, Nobody), 0);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // This runs in the child process before the program is executed. Groups and group id come
        // first because setuid() gives up the right to change them. If a step fails, _exit(127)
        // ends the child without running the parent's exit handlers, and the exit code check below
        // reports it.
        child.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                ::_exit(127);
        });
        // The argument has the form test:row, for example recentEntryThatFails:unreadable, and
        // limits the child to that one row. There runningAsRoot() is false, so the child runs the
        // row itself instead of starting another child.
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // The three passes are the row and Qt Test's own initTestCase and cleanupTestCase. The
        // exit code does not suffice, because a skipped row also ends with 0.
        QVERIFY2(output.contains("Totals: 3 passed, 0 failed, 0 skipped"), output.constData());
    }

private slots:
    // The cache variable is set after start(), so the tests rely on the program looking up its
    // cache folder when it saves and not when it starts. takeAwayTheCache() relies on the same.
    void init()
    {
        start();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_cache = std::make_unique<QTemporaryDir>();
        QVERIFY(m_cache->isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache->path()));
        m_answerer = std::make_unique<DialogAnswerer>();
    }

    // Runs after failed and skipped rows too. The folders are removed last, when end() has closed
    // the program that may still use files in them.
    void cleanup()
    {
        m_answerer.reset();
        end();
        m_dir.reset();
        m_cache.reset();
    }

    void menusAndStartState()
    {
        const QStringList fileCaptions = {"&New", "&Open...", "Save &As...", "", "E&xit"};
        for (int i = 0; i < fileCaptions.size(); ++i) {
            QAction* item = menuItem(QString("mnuFileItem(%1)").arg(i));
            QVERIFY(item);
            QCOMPARE(item->text(), fileCaptions[i]);
            // The empty caption at index 3 belongs to the separator before Exit.
            QCOMPARE(item->isSeparator(), i == 3);
            QVERIFY(item->shortcut().isEmpty());
            QCOMPARE(menu("mnuFile")->actions().at(i), item);
        }
        QAction* separator = menuItem("mnuFileArray(0)");
        QVERIFY(separator && separator->isSeparator());
        // Position 5 follows directly after the five fixed items, so the recent entries come below
        // Exit.
        QCOMPARE(menu("mnuFile")->actions().at(5), separator);

        const QStringList editCaptions = {"Cu&t", "C&opy", "&Paste"};
        const QList<QKeySequence> shortcuts = {QKeySequence("Ctrl+X"), QKeySequence("Ctrl+C"),
                                               QKeySequence("Ctrl+V")};
        for (int i = 0; i < editCaptions.size(); ++i) {
            QAction* item = menuItem(QString("mnuEditItem(%1)").arg(i));
            QVERIFY(item);
            QCOMPARE(item->text(), editCaptions[i]);
            QCOMPARE(item->shortcut(), shortcuts[i]);
            // Cut and Copy are enabled at the start although nothing is selected; they change when
            // the Edit menu is opened.
            QVERIFY(item->isEnabled());
        }
        verifyState("", "", "", {});
    }

    // Every row starts with a.txt read through Open..., then runs an optional
    // step and one File command, and checks the notepad's whole state.
    void fileCommands_data()
    {
        // An empty before means no extra step. An empty message means that no box may come, and
        // flags is then unused. An empty checkedFile leaves the disk unchecked. captionName,
        // currentName and recent hold names as verifyState() takes them.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("captionName");
        QTest::addColumn<QString>("currentName");
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QString>("checkedFile");
        QTest::addColumn<QByteArray>("checkedBytes");

        const QStringList a = {"a.txt"};
        const QStringList ab = {"a.txt", "b.txt"};
        // The file's "alpha\r\n" is read as "alpha\n", and a save adds CR LF after the text, so
        // reading and saving makes the file two bytes longer.
        const QByteArray saved = "alpha\r\n\r\n";
        QTest::newRow("New") << "" << "new" << "" << "" << "" << 0
                             << "" << "Untitled" << "Untitled" << a << "" << QByteArray();
        QTest::newRow("Open, read") << "" << "open" << "b.txt" << "" << "" << 0
                                    << "beta\n" << "b.txt" << "b.txt" << ab << "" << QByteArray();
        // Names that differ in letter case are two files here: A.txt is read from disk and gets
        // its own recent entry beside a.txt.
        QTest::newRow("Open, other letter case read") << "" << "open" << "A.txt" << "" << "" << 0
            << "upper\n" << "A.txt" << "A.txt" << QStringList{"a.txt", "A.txt"} << "" << QByteArray();
        // The file named in the caption counts as shown and is not read again, so the edit
        // survives. In the next row New has changed the caption, and the same command reads the
        // file.
        QTest::newRow("Open, shown already and edited") << "edit" << "open" << "a.txt" << "" << "" << 0
            << "edited" << "a.txt" << "a.txt" << a << "" << QByteArray();
        QTest::newRow("Open after New reads again") << "new" << "open" << "a.txt" << "" << "" << 0
            << "alpha\n" << "a.txt" << "a.txt" << a << "" << QByteArray();
        const QString quoted = "quote\"d name.txt";
        QTest::newRow("Open, a name with a double quote") << "" << "open" << quoted << "" << "" << 0
            << "quote\n" << quoted << quoted << QStringList{"a.txt", quoted} << "" << QByteArray();
        // A failed Open changes the current name and nothing else: text, caption and recent
        // entries stay with a.txt.
        QTest::newRow("Open, missing file") << "edit" << "open" << "missing.txt" << "ok" << OpenError << 48
            << "edited" << "a.txt" << "missing.txt" << a << "" << QByteArray();
        QTest::newRow("Open, file too large") << "" << "open" << "huge.txt" << "ok" << OpenError << 48
            << "alpha\n" << "a.txt" << "huge.txt" << a << "" << QByteArray();
        QTest::newRow("Open, cancelled") << "edit" << "open" << Cancel << "" << "" << 0
            << "edited" << "a.txt" << "a.txt" << a << "" << QByteArray();
        // Saving moves the current name to the new file, while the caption stays with the file
        // that was read and the recent list gains no entry.
        QTest::newRow("Save As, new file") << "" << "save" << "c.txt" << "" << "" << 0
            << "alpha\n" << "a.txt" << "c.txt" << a << "c.txt" << saved;
        QTest::newRow("Save As, over a file") << "" << "save" << "b.txt" << "yes" << OverwriteQuestion << 292
            << "alpha\n" << "a.txt" << "b.txt" << a << "b.txt" << saved;
        QTest::newRow("Save As, over the file shown") << "" << "save" << "a.txt" << "yes" << OverwriteQuestion
            << 292 << "alpha\n" << "a.txt" << "a.txt" << a << "a.txt" << saved;
        // Answering No keeps the bytes of b.txt, yet b.txt has already become the current name.
        QTest::newRow("Save As, declined") << "edit" << "save" << "b.txt" << "no" << OverwriteQuestion << 292
            << "edited" << "a.txt" << "b.txt" << a << "b.txt" << QByteArray("beta\r\n");
        // Nothing can exist below a plain file, so there is no overwrite question, just the error,
        // and a.txt keeps its bytes.
        QTest::newRow("Save As, parent is a file") << "" << "save" << "a.txt/x.txt" << "ok" << CloseError << 48
            << "alpha\n" << "a.txt" << "a.txt/x.txt" << a << "a.txt" << QByteArray("alpha\r\n");
        QTest::newRow("Save As, cancelled") << "" << "save" << Cancel << "" << "" << 0
            << "alpha\n" << "a.txt" << "a.txt" << a << "a.txt" << QByteArray("alpha\r\n");
        // A recent entry changes the text and the caption but leaves the current name, here
        // "Untitled". In the last row it stays b.txt for the same reason.
        QTest::newRow("Recent entry after New") << "new" << "recent1" << "" << "" << "" << 0
            << "alpha\n" << "a.txt" << "Untitled" << a << "" << QByteArray();
        QTest::newRow("Recent entry of the file shown") << "edit" << "recent1" << "" << "" << "" << 0
            << "edited" << "a.txt" << "a.txt" << a << "" << QByteArray();
        QTest::newRow("Recent entry after another file") << "open b" << "recent1" << "" << "" << "" << 0
            << "alpha\n" << "a.txt" << "b.txt" << ab << "" << QByteArray();
    }

    void fileCommands()
    {
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(int, flags);
        QFETCH(QString, text);
        QFETCH(QString, captionName);
        QFETCH(QString, currentName);
        QFETCH(QStringList, recent);
        QFETCH(QString, checkedFile);
        QFETCH(QByteArray, checkedBytes);

        writeFile("a.txt", "alpha\r\n");
        writeFile("b.txt", "beta\r\n");
        // Needs a file system that tells letter case apart; on another one this would overwrite
        // a.txt and the expected texts would be wrong.
        writeFile("A.txt", "upper\r\n");
        writeFile("quote\"d name.txt", "quote\r\n");
        {
            // resize() sets the length without writing 64 MiB of data. The inner block closes the
            // file before the notepad opens it.
            QFile huge(path("huge.txt"));
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(SizeLimit + 1));
        }
        open("a.txt");
        if (before == "new")
            menuItem("mnuFileItem(0)")->trigger();
        else if (before == "edit")
            box()->setPlainText("edited");
        else if (before == "open b")
            open("b.txt");
        // The preparation must pass without a message box, so that a box counted further down
        // belongs to the command under test.
        verifyAllAnswered();
        QVERIFY(m_answerer->messages.isEmpty());

        QList<QMessageBox::StandardButton> answers;
        if (!answer.isEmpty())
            answers << buttonFor(answer);
        if (command == "new") {
            menuItem("mnuFileItem(0)")->trigger();
        } else if (command == "open") {
            open(name, answers);
        } else if (command == "save") {
            saveAs(name, answers);
        } else {
            // A recent entry opens no file dialog, so its answers are queued directly instead of
            // through fileCommand().
            for (QMessageBox::StandardButton button : answers)
                m_answerer->answerMessage(button);
            // Entry 1 is a.txt in each row, because it was opened first and later files are added
            // after it.
            menuItem("mnuFileArray(1)")->trigger();
        }

        verifyAllAnswered();
        QCOMPARE(m_answerer->messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            verifyMessage(m_answerer->messages.first(), message, flags,
                          message == OpenError ? "Text Editor" : "Orvalis");
        verifyState(text, captionName, currentName, recent);
        if (!checkedFile.isEmpty())
            QCOMPARE(readFile(checkedFile), checkedBytes);
    }

    void fileDialogsOfferTheFiltersWithTextFilesPreselected()
    {
        // The user picks another filter in the first dialog and cancels it.
        QTimer pickBatch;
        // trigger() waits while the dialog is open, but the dialog's own event loop still runs
        // timers, so this one can find the dialog and act on it. The answerer has nothing queued
        // for it, and the count below covers just the two dialogs that follow.
        connect(&pickBatch, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->selectNameFilter("Batch Files (*.bat)");
                dialog->reject();
            }
        });
        pickBatch.start(10);
        menuItem("mnuFileItem(1)")->trigger();
        // A timer still running would reject the next two dialogs as well.
        pickBatch.stop();

        open(Cancel);
        saveAs(Cancel);
        verifyAllAnswered();
        QCOMPARE(m_answerer->fileDialogs.size(), 2);
        const QStringList filters = {"All Files (*.*)", "Text Files (*.txt)", "Batch Files (*.bat)"};
        // Text Files is selected again in both dialogs, so the filter picked in the cancelled one
        // was not remembered.
        for (const FileDialogSeen& seen : m_answerer->fileDialogs) {
            QCOMPARE(seen.filters, filters);
            QCOMPARE(seen.selectedFilter, QString("Text Files (*.txt)"));
        }
        QVERIFY(!m_answerer->fileDialogs[0].saving);
        QVERIFY(m_answerer->fileDialogs[1].saving);
        verifyState("", "", "", {});
    }

    // The box lays out a block whole, a long word in it in a time growing with
    // the square of its length: whatever way a long line gets into the box, it
    // is held in short blocks and is still one line of the notepad's text.
    void longLinesAreHeldInShortBlocks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");

        // 1,048,576 characters without a space, so there is no word boundary at which a split
        // could be made.
        const QString word(1 << 20, u'x');
        QString prose;
        while (prose.size() < (1 << 20))
            prose += "the mole of carbon weighs twelve grams ";
        // Each line is ten characters under the limit and fits into one block. Without the line
        // break they make one line of twice the limit less 20, which has to be split.
        const QString lines = QString(LongLines::MaxBlockLength - 10, u'a') + "\n"
                              + QString(LongLines::MaxBlockLength - 10, u'b');
        QTest::newRow("word opened") << "open" << word;
        QTest::newRow("prose opened") << "open" << prose;
        QTest::newRow("word pasted through the Edit menu") << "paste" << word;
        QTest::newRow("word pasted by the box itself") << "box paste" << word;
        // Two characters fit before the limit, and the test types ten, so the block has to be
        // split during typing.
        QTest::newRow("word typed on") << "type" << QString(LongLines::MaxBlockLength - 2, u'y');
        QTest::newRow("two lines joined by a Cut") << "cut line break" << lines;
        QTest::newRow("paste undone and redone") << "undo paste" << word;
        QTest::newRow("Return where a block goes on") << "return" << word;
    }

    void longLinesAreHeldInShortBlocks()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);

        QClipboard* clipboard = QGuiApplication::clipboard();
        QString expected = text;
        if (how == "open") {
            writeFile("long.txt", text.toLatin1());
            open("long.txt");
        } else if (how == "paste" || how == "box paste" || how == "undo paste") {
            box()->setPlainText("before after");
            // Position 7 lies between "before " and "after", so the paste goes into the middle of
            // an existing line and both ends have to stay joined to it.
            select(7, 7);
            clipboard->setText(text);
            if (how == "box paste")
                box()->paste();
            else
                menuItem("mnuEditItem(2)")->trigger();
            expected = "before " + text + "after";
            if (how == "undo paste") {
                box()->undo();
                // A single undo has to take back the paste together with its splitting into
                // blocks; were the splits separate undo steps, part of the paste would still be
                // here.
                QCOMPARE(LongLines::text(box()->document()), QString("before after"));
                box()->redo();
            }
        } else if (how == "type") {
            box()->setPlainText(text);
            box()->moveCursor(QTextCursor::End);
            QTest::keyClicks(box(), "zzzzzzzzzz");
            expected = text + "zzzzzzzzzz";
        } else if (how == "cut line break") {
            box()->setPlainText(text);
            // Selecting the one position of the line break and cutting it joins the two lines.
            const int lineBreak = int(text.indexOf(u'\n'));
            select(lineBreak, lineBreak + 1);
            menuItem("mnuEditItem(0)")->trigger();
            expected = QString(text).remove(u'\n');
        } else {
            box()->setPlainText(text);
            // setPlainText() has already split the word, so the second block continues the first
            // line. A Return at its start must become a true line break and not be taken for one
            // of the splits.
            QTextBlock second = box()->document()->firstBlock().next();
            QVERIFY(second.isValid());
            QTextCursor cursor(second);
            box()->setTextCursor(cursor);
            QTest::keyClick(box(), Qt::Key_Return);
            // Positions in the document count the boundary between the blocks, and the line's text
            // does not. With n characters in the first block, the second starts at position n + 1
            // but holds character n of the text, hence the 1 taken off.
            expected = QString(text).insert(second.position() - 1, u'\n');
        }
        // Lets work that was queued in the event loop finish before the blocks are measured.
        QCoreApplication::processEvents();

        QTextDocument* document = box()->document();
        QVERIFY(document->blockCount() > 1);
        // length() counts the block's separator too, so one is taken off to compare characters
        // with the limit.
        for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
            QVERIFY(block.length() - 1 <= LongLines::MaxBlockLength);
        // The text is taken through LongLines::text(), because toPlainText() would show a line
        // break at each split.
        QCOMPARE(NotepadText::plain(LongLines::text(document)), expected);

        // Copied and saved as the one text it is.
        box()->selectAll();
        openEditMenu();
        menuItem("mnuEditItem(1)")->trigger();
        QCOMPARE(clipboard->text(), expected);
        // Emptied so that the next comparison cannot pass on what the menu's Copy left there.
        clipboard->clear();
        box()->copy();
        QCOMPARE(clipboard->text(), expected);
        saveAs("saved.txt");
        verifyAllAnswered();
        // In the file each line break becomes CR LF and one more follows the text. The splits must
        // leave no trace. replace() and remove() change the string they are called on, so the test
        // works on copies of expected.
        QCOMPARE(readFile("saved.txt"), QString(expected).replace("\n", "\r\n").toLatin1() + "\r\n");
    }

    // Prose wraps between words, also after a file with a runaway word.
    void wrapFollowsTheTextAfterNew()
    {
        writeFile("data.txt", QByteArray(1 << 20, 'x'));
        open("data.txt");
        menuItem("mnuFileItem(0)")->trigger();
        box()->setFocus();
        const QString prose = "a mole of carbon weighs twelve grams and a mole of oxygen sixteen ";
        QTest::keyClicks(box(), prose.repeated(4));
        QCoreApplication::processEvents();

        const QTextBlock block = box()->document()->firstBlock();
        const QTextLayout* layout = block.layout();
        // With fewer lines there would be too few wraps to judge, and the loop below could pass
        // without checking one.
        QVERIFY(layout->lineCount() > 2);
        // The last line is left out because it ends where the text ends and not at a wrap.
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // A space at a wrap stays with the line before it, so a line broken between words ends
            // in a space and one broken inside a word ends in a letter.
            QCOMPARE(block.text().at(line.textStart() + line.textLength() - 1), QChar(u' '));
        }
        verifyAllAnswered();
    }

    void allFilesListsNamesWithoutADot()
    {
        // Filled from inside the dialog's event loop and compared after it. If no dialog appears
        // it stays empty, and the comparison at the end fails.
        QStringList matched;
        QTimer pickAll;
        connect(&pickAll, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // The user picks the first filter of the list.
                QTest::keyClick(dialog->findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Home);
                QCOMPARE(dialog->selectedNameFilter(), QString("All Files (*.*)"));
                // The model's patterns decide what the dialog lists. As a pattern "*.*" asks for a
                // dot and would hide a name such as README, while "*" matches it.
                matched = dialog->findChild<QFileSystemModel*>()->nameFilters();
                dialog->reject();
            }
        });
        pickAll.start(10);
        menuItem("mnuFileItem(1)")->trigger();
        pickAll.stop();
        QCOMPARE(matched, QStringList{"*"});
    }

    // What a file's bytes become in the notepad, and what saving writes back.
    void bytesOnDisk_data()
    {
        // A null file means that nothing is opened and New is used, whereas QByteArray("") is
        // empty but not null and stands for a file of no bytes. A null text skips the comparison
        // of the text.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("saved");

        QTest::newRow("empty notepad") << QByteArray() << "" << QByteArray("\r\n");
        QTest::newRow("empty file") << QByteArray("") << "" << QByteArray("\r\n");
        // The text ends in a line break already, and saving still adds CR LF, so the file ends in
        // an empty line more than it was read with.
        QTest::newRow("CR LF lines") << QByteArray("one\r\ntwo\r\n\r\nthree\r\n") << "one\ntwo\n\nthree\n"
                                     << QByteArray("one\r\ntwo\r\n\r\nthree\r\n\r\n");
        QTest::newRow("lone CR") << QByteArray("a\rb") << "a\nb" << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone LF") << QByteArray("a\nb") << "a\nb" << QByteArray("a\r\nb\r\n");
        // The first CR is a break of its own and the CR LF after it a second one, so an empty line
        // lies between a and b.
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << "a\n\nb" << QByteArray("a\r\n\r\nb\r\n");
        // The lengths are given because a literal without one would end at its first NUL.
        QTest::newRow("NUL bytes") << QByteArray("a\0b\0", 4) << QString::fromLatin1("a\0b\0", 4)
                                   << QByteArray("a\0b\0\r\n", 6);
        QByteArray every = everyByteButCrLf();
        // Just the saved bytes are compared, since toPlainText() turns the no-break space, byte
        // 0xA0, into an ordinary space and would not match the exact characters.
        QTest::newRow("every byte but CR and LF") << every << QString() << every + "\r\n";
    }

    void bytesOnDisk()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(QByteArray, saved);

        if (file.isNull()) {
            menuItem("mnuFileItem(0)")->trigger();
        } else {
            writeFile("in.txt", file);
            open("in.txt");
        }
        if (!text.isNull())
            QCOMPARE(box()->toPlainText(), text);
        saveAs("out.txt");
        verifyAllAnswered();
        QVERIFY(m_answerer->messages.isEmpty());
        QCOMPARE(readFile("out.txt"), saved);
    }

    void windows1252Characters()
    {
        QByteArray high;
        // Gives the 128 bytes of the upper half, so the character at index i of the text comes
        // from byte 0x80 + i; index 0x0A, for instance, is byte 0x8A.
        for (int b = 0x80; b <= 0xFF; ++b)
            high.append(char(b));
        writeFile("high.txt", high);
        open("high.txt");
        // toRawText() keeps the no-break space that toPlainText() would replace, and index 0x20
        // below checks for it.
        const QString text = box()->document()->toRawText();
        QCOMPARE(text.size(), 128);
        QCOMPARE(text.at(0x00), QChar(0x20AC));  // euro sign
        // A byte to which Windows-1252 assigns no character is kept as the control character of
        // the same number; otherwise the comparison with the saved file below would fail.
        QCOMPARE(text.at(0x01), QChar(0x0081));  // unassigned: the control character
        QCOMPARE(text.at(0x0A), QChar(0x0160));  // S with caron
        QCOMPARE(text.at(0x1D), QChar(0x009D));  // unassigned
        QCOMPARE(text.at(0x1F), QChar(0x0178));  // Y with diaeresis
        QCOMPARE(text.at(0x20), QChar(0x00A0));  // no-break space
        QCOMPARE(text.at(0x7F), QChar(0x00FF));
        saveAs("out.txt");
        QCOMPARE(readFile("out.txt"), high + "\r\n");
        verifyAllAnswered();
    }

    void unstorableCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("saved");

        // One character that cannot be stored and one that can: the omega becomes "?", the euro
        // sign the byte 0x80.
        const QString omega = QString::fromUtf8("\u03A9 = 1 \u20AC");
        const QString emoji = QString::fromUtf8("a\U0001F600b");
        QTest::newRow("saved anyway") << omega << false << "yes" << QByteArray("? = 1 \x80\r\n");
        // The null saved value means that no file may exist afterwards, which an empty byte array
        // would not express.
        QTest::newRow("declined") << omega << false << "no" << QByteArray();
        QTest::newRow("one ? for a character of two code units") << emoji << false << "yes"
                                                                 << QByteArray("a?b\r\n");
        QTest::newRow("declined over a file") << omega << true << "no" << QByteArray("old");
    }

    void unstorableCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, existing);
        QFETCH(QString, answer);
        QFETCH(QByteArray, saved);

        QList<QMessageBox::StandardButton> answers;
        if (existing) {
            writeFile("out.txt", "old");
            // The overwrite question comes before the one about the characters, so its Yes is
            // queued first. Declining the second must still leave the old file whole.
            answers << QMessageBox::Yes;
        }
        answers << buttonFor(answer);
        box()->setPlainText(text);
        saveAs("out.txt", answers);
        verifyAllAnswered();
        QCOMPARE(m_answerer->messages.size(), existing ? 2 : 1);
        verifyMessage(m_answerer->messages.last(), UnstorableQuestion, 292, "Orvalis");
        QCOMPARE(readFile("out.txt"), saved);
        QCOMPARE(QFile::exists(path("out.txt")), !saved.isNull());
        // The box keeps its original characters, even when the file received "?" for them.
        QCOMPARE(box()->toPlainText(), text);
    }

    // Saving over what stands at a path, chosen through the dialog: what the
    // user is told, and what is on disk afterwards. Rows for an unprivileged
    // user run, when the tests run as root, in a child run of this row as nobody.
    void saveOverAnExistingPath_data()
    {
        // target names what stands at the path and is matched by its beginning, while the endings
        // "size limit", "no cache" and "copy's name taken" add a condition. An empty user runs as
        // whoever runs the tests, "root" skips without root, and "unprivileged" goes to a child
        // run if needed.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("text");

        // These lists hold the messages in the order expected, and the test also derives from them
        // the buttons it presses.
        const QStringList asked = {OverwriteQuestion};
        const QStringList failed = {OverwriteQuestion, CloseError};
        const QStringList refused = {CloseError};
        const QString longName = QString(248, u'n') + ".txt";
        // 251 + 4 gives 255 bytes, the usual limit for a name on Linux, so no "~" can be added for
        // a copy beside the file and the copy has to go to the cache. The name of 252 bytes above
        // leaves room for three more.
        const QString longestName = QString(251, u'n') + ".txt";
        // Beside the old content, "old content".
        const QString shorter = "new text";
        // With CR LF the texts take 10 and 35 bytes against 13 of the old content. Writing the
        // shorter one in place would leave old bytes at the end if the file were not cut to
        // length.
        const QString longer = "new text, longer than the old one";
        // Far above the 1000 bytes the test allows, so the write starts and then fails.
        const QString big(100000, u'x');
        QTest::newRow("write fails midway") << "size limit" << "old.txt" << "" << failed << false << big;
        QTest::newRow("write fails midway in a hard-linked file") << "hard link, size limit" << "old.txt" << ""
                                                                  << failed << false << big;
        QTest::newRow("read-only file") << "read-only file" << "old.txt" << "unprivileged" << failed << false
                                        << shorter;
        // The file can be written but nothing can be created beside it. With a cache folder the
        // save succeeds; the row without one expects it to fail and the old content to stay.
        QTest::newRow("read-only folder") << "read-only folder" << "old.txt" << "unprivileged" << asked << true
                                          << longer;
        // A device, a pipe and a socket are refused without the overwrite question. The device row
        // needs root because making the node does.
        QTest::newRow("character device") << "character device" << "null" << "root" << refused << false
                                          << shorter;
        QTest::newRow("named pipe") << "fifo" << "pipe" << "" << refused << false << shorter;
        QTest::newRow("socket") << "socket" << "socket" << "" << refused << false << shorter;
        QTest::newRow("name of 252 bytes") << "file" << longName << "" << asked << true << longer;
        QTest::newRow("name of 255 bytes") << "file" << longestName << "" << asked << true << longer;
        QTest::newRow("name of 255 bytes, no cache folder") << "file, no cache" << longestName << "" << failed
                                                            << false << longer;
        QTest::newRow("read-only folder, no cache folder") << "read-only folder, no cache" << "old.txt"
                                                           << "unprivileged" << failed << false << longer;
        QTest::newRow("new file, name of 252 bytes") << "nothing" << longName << "" << QStringList() << true
                                                     << shorter;
        QTest::newRow("name with a double quote") << "file" << "quote\"d name.txt" << "" << asked << true
                                                  << shorter;
        QTest::newRow("name ending in a double quote") << "file" << "notes\"" << "" << asked << true << shorter;
        // The save must go into the same file, not replace it, or the other name would keep the
        // old text.
        QTest::newRow("hard-linked file, shorter text") << "hard link" << "old.txt" << "" << asked << true
                                                        << shorter;
        QTest::newRow("hard-linked file, longer text") << "hard link" << "old.txt" << "" << asked << true
                                                       << longer;
        QTest::newRow("hard-linked file beside a file of its copy's name") << "hard link, copy's name taken"
                                                                           << "old.txt" << "" << asked << true
                                                                           << shorter;
        QTest::newRow("symbolic link") << "symbolic link" << "link.txt" << "" << asked << true << shorter;
        // Root could easily leave a file owned by root here; the row expects the former owner to
        // remain.
        QTest::newRow("file of another owner, saved as root") << "other owner" << "old.txt" << "root" << asked
                                                             << true << shorter;
        QTest::newRow("read-only file, saved as root") << "read-only file" << "old.txt" << "root" << asked
                                                      << true << shorter;
    }

    void saveOverAnExistingPath()
    {
        QFETCH(QString, target);
        QFETCH(QString, name);
        QFETCH(QString, user);
        QFETCH(QStringList, messages);
        QFETCH(bool, saved);
        QFETCH(QString, text);

        // The child's result stands for this row, so nothing below may run here as root.
        if (user == "unprivileged" && runningAsRoot()) {
            runThisRowAsNobody();
            return;
        }
        if (user == "root" && !runningAsRoot())
            QSKIP("needs root");

        const QByteArray old = "old content\r\n";
        const bool limited = target.endsWith("size limit");
        const QByteArray written = text.toLatin1() + "\r\n";
        const QString file = path(name);
        const QByteArray nameBytes = QFile::encodeName(file);
        // The names expected in the folder after the save, so a temporary file left behind fails
        // the row.
        QStringList entries = {name};
        // The remaining targets create their own entry below, or none at all for "nothing".
        // "read-only" covers both the file and the folder.
        if (target.startsWith("file") || target.startsWith("hard link") || target.startsWith("read-only")
            || target == "size limit" || target == "other owner")
            writeFile(name, old);
        if (target.startsWith("hard link")) {
            QCOMPARE(::link(nameBytes, QFile::encodeName(path("other name.txt"))), 0);
            entries << "other name.txt";
            if (target.endsWith("copy's name taken")) {
                // This file belongs to the user although it has the name a copy would take. It
                // must come through the save unchanged, so the copy needs another place.
                writeFile("old.txt~", "the user's own");
                entries << "old.txt~";
            }
        } else if (target == "symbolic link") {
            writeFile("target.txt", old);
            QVERIFY(QFile::link(path("target.txt"), file));
            entries << "target.txt";
        } else if (target == "character device") {
            // Device 1, 3 is the null device on Linux. Even root may be denied this in a
            // container, so a failure skips the row.
            if (::mknod(nameBytes, S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no device node can be made here");
        } else if (target == "fifo") {
            QCOMPARE(::mkfifo(nameBytes, 0666), 0);
        } else if (target == "other owner") {
            QCOMPARE(::chown(nameBytes, Nobody, Nobody), 0);
        } else if (target == "read-only file") {
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const int socketHandle = target == "socket" ? ::socket(AF_UNIX, SOCK_STREAM, 0) : -1;
        // Closes the socket on each way out, a failed check included; for the other targets the
        // handle is -1 and nothing is closed.
        const auto closeSocket = qScopeGuard([socketHandle] {
            if (socketHandle >= 0)
                ::close(socketHandle);
        });
        if (target == "socket") {
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            // The field has a fixed size. A strictly smaller path leaves room for the ending NUL,
            // which is there because the structure starts out zeroed.
            QVERIFY(size_t(nameBytes.size()) < sizeof(address.sun_path));
            std::copy(nameBytes.begin(), nameBytes.end(), address.sun_path);
            // Binding is what creates the socket's entry at the path.
            QCOMPARE(::bind(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        }
        if (target.endsWith("no cache"))
            takeAwayTheCache();
        // stat() follows links, so for the symbolic link this describes target.txt. For "nothing"
        // it fails, and the comparisons with the state before are left out.
        struct stat before {};
        const bool existed = ::stat(nameBytes, &before) == 0;
        // entryList() returns the names sorted, so the expected ones are put in order too.
        std::sort(entries.begin(), entries.end());

        box()->setPlainText(text);
        QList<QMessageBox::StandardButton> answers;
        for (const QString& message : messages)
            answers << (message == OverwriteQuestion ? QMessageBox::Yes : QMessageBox::Ok);
        if (limited) {
            // A full disk, as far as this process can tell: writes past 1000 bytes fail.
            rlimit previous {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
            // By default this signal ends the process when a write passes the limit. Ignored, it
            // lets the write fail with an error that the save has to handle.
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = previous;
            // The hard limit stays as it was, so the soft limit can be raised again without
            // special rights.
            small.rlim_cur = 1000;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            saveAs(name, answers);
            // Restored directly after the save, because the limit applies to each file this
            // process writes, the test log included.
            setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousHandler);
        } else if (target.startsWith("read-only folder")) {
            // The folder can be entered and listed, but no entry can be added, renamed or removed.
            QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
            saveAs(name, answers);
            // Write access is given back so that the temporary folder can be removed in cleanup().
            QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            saveAs(name, answers);
        }

        verifyAllAnswered();
        QStringList seen;
        for (const Message& message : m_answerer->messages) {
            // The text is compared with itself on purpose: this call checks icon, buttons and
            // title, and the texts are compared below as one list, which also covers their order
            // and number.
            verifyMessage(message, message.text, message.text == OverwriteQuestion ? 292 : 48, "Orvalis");
            seen << message.text;
        }
        QCOMPARE(seen, messages);
        // The path chosen becomes the current name even when the save is refused or fails.
        QCOMPARE(files()->CurrentFileName(), file);
        // Nothing left beside it or in the cache, and whatever stood there is still there.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), entries);
        QCOMPARE(cachedCopies(), QStringList());
        if (target.endsWith("copy's name taken"))
            QCOMPARE(readFile("old.txt~"), QByteArray("the user's own"));
        struct stat after {};
        QCOMPARE(::stat(nameBytes, &after), 0);
        if (existed) {
            // A save must keep the kind of file, device number, owner, group and permission bits.
            // The inode is compared for hard links alone.
            QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
            QCOMPARE(after.st_rdev, before.st_rdev);
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_gid, before.st_gid);
            // 07777 takes in the set-user-ID, set-group-ID and sticky bits beside the nine access
            // bits.
            QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        }
        // Opening a pipe for reading would wait for a writer, so content is read from regular
        // files alone.
        if (S_ISREG(after.st_mode))
            QCOMPARE(readFile(name), saved ? written : old);
        if (target.startsWith("hard link")) {
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(readFile("other name.txt"), saved ? written : old);
        } else if (target == "symbolic link") {
            // The save has to write through the link to its target and must not put a plain file
            // in the link's place.
            QVERIFY(QFileInfo(file).isSymLink());
            QCOMPARE(readFile("target.txt"), written);
        }
    }

    // A save of 4 MiB killed at random moments, in a child process: the file
    // holds the old text or the new, or a copy of the old text stands whole;
    // any copy left holds the old text whole, both names of a hard link hold
    // the same bytes, and a save that completes leaves no copy. The moments
    // spread over a little more than an undisturbed save takes; KILL_SEED
    // repeats a run's moments.
    void saveKilledAtRandomMoments_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain file") << "file" << "old.txt";
        QTest::newRow("hard-linked file") << "hard link" << "old.txt";
        // Written in place, its copy in the cache.
        QTest::newRow("name of 255 bytes") << "file" << QString(251, u'n') + ".txt";
    }

    void saveKilledAtRandomMoments()
    {
        QFETCH(QString, target);
        QFETCH(QString, name);
        constexpr int Kills = 40;
        // An odd number, so the sorted times have one middle value.
        constexpr int Measured = 5;
        const QByteArray old(4 * 1024 * 1024, 'o');
        // Another letter and another length than the old text, so that old, new and half-written
        // content cannot be confused.
        const QByteArray text(4 * 1024 * 1024 + 4321, 'n');
        // The source lies outside the test's folder, which each round empties.
        QTemporaryDir sourceDir;
        QVERIFY(sourceDir.isValid());
        const QString source = sourceDir.filePath("text");
        {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text), text.size());
        }
        const quint32 seed = qEnvironmentVariableIsSet("KILL_SEED") ? qgetenv("KILL_SEED").toUInt()
                                                                    : QRandomGenerator::system()->generate();
        QRandomGenerator random(seed);
        const QDir folder(m_dir->path());
        QDir cache(m_cache->filePath("orvalis"));
        const QString file = path(name);

        QList<qint64> saveTimes;
        // The upper bound of the delays in microseconds. It is 0 until the measured rounds have
        // set it, and they draw no delay.
        qint64 window = 0;
        int rounds = 0, completed = 0, kills = 0, keptOld = 0, gotNew = 0, torn = 0, copiesLeft = 0;
        // The first rounds save undisturbed and measure the save.
        while (kills < Kills) {
            const int round = rounds++;
            const qint64 delay = round < Measured ? -1 : qint64(random.bounded(quint32(window)));
            const QByteArray where = QString("seed %1, round %2, %3")
                                         .arg(seed)
                                         .arg(round)
                                         .arg(delay < 0 ? QString("undisturbed")
                                                        : QString("killed %1 us into the save").arg(delay))
                                         .toUtf8();
            // A save that finishes before its kill does not count towards Kills. Without this
            // limit of 5 + 400 rounds, a machine where kills come too late would keep the loop
            // going for ever.
            QVERIFY2(round < Measured + 10 * Kills, where + ": too few saves were killed in time");
            // A killed save can leave a copy behind. It is removed so that a copy found later
            // comes from this round.
            for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
                QVERIFY2(QFile::remove(path(entry)), where);
            for (const QString& entry : cache.entryList(QDir::Files | QDir::Hidden | QDir::System))
                QVERIFY2(cache.remove(entry), where);
            writeFile(name, old);
            if (target == "hard link")
                QCOMPARE(::link(QFile::encodeName(file), QFile::encodeName(path("other name.txt"))), 0);

            QProcess child;
            child.start(SAVE_CHILD, {source, file});
            QVERIFY2(child.waitForStarted(), where);
            // The child prints "ready" before it saves, so its start-up does not count in the
            // delay or the measurement. The loop is needed because data can arrive before the line
            // is complete.
            while (!child.canReadLine())
                QVERIFY2(child.waitForReadyRead(30000), where);
            QVERIFY2(child.readLine() == "ready\n", where);
            if (delay < 0) {
                QElapsedTimer saving;
                saving.start();
                // The child's next line marks the end of the save.
                while (!child.canReadLine())
                    QVERIFY2(child.waitForReadyRead(30000), where + ": " + child.readAllStandardError());
                saveTimes << saving.nsecsElapsed() / 1000;
                if (saveTimes.size() == Measured) {
                    std::sort(saveTimes.begin(), saveTimes.end());
                    // The median is not moved by one slow round. A median of 10,000 us gives a
                    // window of 12,000 and delays from 0 to 11,999, so some kills fall just after
                    // the save. The minimum of 1 keeps the range for bounded() from being empty.
                    window = qMax<qint64>(saveTimes[Measured / 2] * 6 / 5, 1);
                }
            } else {
                QThread::usleep(delay);
                // On Unix kill() sends SIGKILL, which a process cannot catch, so the child has no
                // chance to tidy up.
                child.kill();
            }
            QVERIFY2(child.waitForFinished(30000), where);
            // If the save was done before the kill arrived, the child ended normally and the round
            // is judged as a completed save.
            const bool killed = child.exitStatus() == QProcess::CrashExit;
            QVERIFY2(killed || child.exitCode() == 0, where + ": the save failed: " + child.readAllStandardError());

            const QByteArray now = readFile(name);
            const QStringList copies = copiesOfOldText();
            for (const QString& copy : std::as_const(copies)) {
                QFile kept(copy);
                // This holds for completed and killed saves alike: a copy must be whole whenever
                // it can be found under its name, or it could not replace a torn file.
                QVERIFY2(kept.open(QIODevice::ReadOnly) && kept.readAll() == old,
                         where + ": a copy without the whole old text: " + QFile::encodeName(copy));
            }
            if (target == "hard link")
                QVERIFY2(readFile("other name.txt") == now, where + ": the names of the link differ");
            if (!killed) {
                QVERIFY2(now == text, where + ": a completed save without the new text");
                QVERIFY2(copies.isEmpty(), where + ": a copy left after a completed save");
                ++completed;
                continue;
            }
            // A torn file is accepted if a copy exists, because the loop above has already shown
            // each copy to hold the whole old text.
            QVERIFY2(now == old || now == text || !copies.isEmpty(),
                     where + ": the file torn, and no copy of the old text");
            ++kills;
            // The conditional picks which counter to raise: old text, new text, or neither, which
            // is a torn file.
            ++(now == old ? keptOld : now == text ? gotNew : torn);
            copiesLeft += copies.isEmpty() ? 0 : 1;
        }
        // Printed for a passing run as well, to show the seed and whether the kills were spread
        // over the stages of the save.
        qInfo("seed %u, saves of %lld us: %d completed; %d killed: %d with the old text, %d with the new, "
              "%d torn beside a whole copy; a copy left after %d",
              seed, saveTimes[Measured / 2], completed, kills, keptOld, gotNew, torn, copiesLeft);
    }

    // The file dialog opens a folder rather than choose it; the routine itself
    // still refuses one without asking.
    void saveOverAFolderFails()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("folder"));
        writeFile("folder/inside.txt", "kept");
        box()->setPlainText("text");
        // SaveFileAs() is called directly, without a file dialog, so just the button for the error
        // box is queued.
        m_answerer->answerMessage(QMessageBox::Ok);
        files()->SaveFileAs(path("folder"));
        verifyAllAnswered();
        QCOMPARE(m_answerer->messages.size(), 1);
        verifyMessage(m_answerer->messages.first(), CloseError, 48, "Orvalis");
        QVERIFY(QFileInfo(path("folder")).isDir());
        QCOMPARE(readFile("folder/inside.txt"), QByteArray("kept"));
    }

    // A listed file that can no longer be read: the open message, and nothing changes.
    void recentEntryThatFails_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("removed") << "removed";
        QTest::newRow("folder in its place") << "folder";
        QTest::newRow("grown too large") << "too large";
        QTest::newRow("unreadable") << "unreadable";
    }

    void recentEntryThatFails()
    {
        QFETCH(QString, change);
        // Root could read the file in spite of its permissions, and no message would come.
        if (change == "unreadable" && runningAsRoot()) {
            runThisRowAsNobody();
            return;
        }

        writeFile("a.txt", "alpha");
        open("a.txt");
        box()->setPlainText("edited");
        // Another caption, so that the entry is tried rather than taken as shown.
        writeFile("b.txt", "beta");
        open("b.txt");
        // This text is in neither file, so reading one of them by mistake would show in the final
        // state.
        box()->setPlainText("edited");

        if (change == "removed") {
            QVERIFY(QFile::remove(path("a.txt")));
        } else if (change == "folder") {
            QVERIFY(QFile::remove(path("a.txt")));
            QVERIFY(QDir(m_dir->path()).mkdir("a.txt"));
        } else if (change == "too large") {
            QFile file(path("a.txt"));
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(SizeLimit + 1));
        } else {
            QVERIFY(QFile::setPermissions(path("a.txt"), {}));
        }
        m_answerer->answerMessage(QMessageBox::Ok);
        menuItem("mnuFileArray(1)")->trigger();

        verifyAllAnswered();
        QCOMPARE(m_answerer->messages.size(), 1);
        verifyMessage(m_answerer->messages.first(), OpenError, 48, "Text Editor");
        // Unlike a failed Open..., a failed recent entry leaves the current name as it was, and
        // the entry stays in the list.
        verifyState("edited", "b.txt", "b.txt", {"a.txt", "b.txt"});
    }

    void recentEntriesShowPathsAsTheyAre()
    {
        writeFile("R&D notes.txt", "research");
        // A file that could not be opened gets no recent entry, so the separator stays hidden.
        open("missing.txt", {QMessageBox::Ok});
        QVERIFY(!menuItem("mnuFileArray(0)")->isVisible());

        open("R&D notes.txt");
        menuItem("mnuFileItem(0)")->trigger();
        QCOMPARE(menuItem("mnuFileArray(1)")->text(), path("R&&D notes.txt"));
        // The entry has to open the path with a single "&", although its menu text holds two.
        menuItem("mnuFileArray(1)")->trigger();
        verifyAllAnswered();
        verifyState("research", "R&D notes.txt", "Untitled", {"R&D notes.txt"});
    }

    void exitEndsTheProgramWithoutAsking()
    {
        box()->setPlainText("unsaved");
        menuItem("mnuFileItem(4)")->trigger();
        QVERIFY(Program::isEnding());
        // Completes the ending here so that the window count can be checked. cleanup() calls end()
        // again afterwards, so end() has to bear a second call.
        end();
        QCOMPARE(Program::loadedWindowCount(), 0);
        // The unsaved text must be given up without a question.
        QVERIFY(m_answerer->messages.isEmpty());
        QCOMPARE(m_answerer->unexpected, 0);
    }

    void editMenuEnablesCutAndCopyBySelection_data()
    {
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one character selected") << 1 << true;
        QTest::newRow("nothing selected") << 0 << false;
    }

    void editMenuEnablesCutAndCopyBySelection()
    {
        QFETCH(int, selectionEnd);
        QFETCH(bool, enabled);

        box()->setPlainText("text");
        // The other state first, so that the opening has something to change.
        select(0, enabled ? 0 : 1);
        openEditMenu();
        select(0, selectionEnd);
        openEditMenu();
        QCOMPARE(menuItem("mnuEditItem(0)")->isEnabled(), enabled);
        QCOMPARE(menuItem("mnuEditItem(1)")->isEnabled(), enabled);
        // Paste stays enabled whether or not text is selected.
        QVERIFY(menuItem("mnuEditItem(2)")->isEnabled());
    }

    void shortcutsActOnlyWhileTheirItemIsEnabled()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        box()->setPlainText("hello world");
        select(0, 0);
        // Opened with nothing selected, the menu disables Cut and Copy, and a later selection
        // alone does not enable them again.
        openEditMenu();
        activateFrame();

        // Selected after the menu found nothing selected: Cut and Copy stay disabled.
        select(0, 5);
        // A marker: if either key press took effect, the clipboard would hold "hello" instead.
        clipboard->setText("before");
        QTest::keyClick(box(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(box(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QString("before"));
        QCOMPARE(box()->toPlainText(), QString("hello world"));

        openEditMenu();
        activateFrame();
        QTest::keyClick(box(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QString("hello"));
        QTest::keyClick(box(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box()->toPlainText(), QString(" world"));
        // After the Cut the text " world" has six characters, so position 6 is its end.
        select(6, 6);
        QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box()->toPlainText(), QString(" worldhello"));
    }

    void clipboardCommands_data()
    {
        // The item numbers follow the Edit menu: 0 Cut, 1 Copy, 2 Paste.
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<QString>("clipboardBefore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");

        const QString none;  // a clipboard without text
        QTest::newRow("Cut") << 0 << 0 << 5 << "x" << " world\nline two" << "hello";
        // Removing positions 6 to 16 leaves "hello " and " two", hence the two spaces in the
        // result.
        QTest::newRow("Cut across lines") << 0 << 6 << 16 << "x" << "hello  two" << "world\nline";
        // With nothing selected, Cut and Copy do not leave the clipboard alone: the "x" is gone
        // afterwards.
        QTest::newRow("Cut, nothing selected") << 0 << 3 << 3 << "x" << "hello world\nline two" << "";
        QTest::newRow("Copy") << 1 << 6 << 11 << "x" << "hello world\nline two" << "world";
        QTest::newRow("Copy, nothing selected") << 1 << 0 << 0 << "x" << "hello world\nline two" << "";
        QTest::newRow("Paste at the caret") << 2 << 5 << 5 << "," << "hello, world\nline two" << ",";
        QTest::newRow("Paste over the selection") << 2 << 0 << 5 << "bye" << "bye world\nline two" << "bye";
        QTest::newRow("Paste lines") << 2 << 11 << 11 << "\nthree" << "hello world\nthree\nline two"
                                     << "\nthree";
        // The selection goes even though there is nothing to put in its place: "hello " is
        // removed.
        QTest::newRow("Paste with no text deletes the selection") << 2 << 0 << 6 << none
                                                                  << "world\nline two" << "";
    }

    void clipboardCommands()
    {
        QFETCH(int, item);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionEnd);
        QFETCH(QString, clipboardBefore);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);

        QClipboard* board = QGuiApplication::clipboard();
        // Null marks the row whose clipboard holds no text; an empty string would be set as text.
        if (clipboardBefore.isNull())
            board->clear();
        else
            board->setText(clipboardBefore);
        box()->setPlainText("hello world\nline two");
        select(selectionStart, selectionEnd);
        // The Edit menu has not been opened in this row, so the items are still enabled from the
        // start. A disabled action would ignore trigger().
        menuItem(QString("mnuEditItem(%1)").arg(item))->trigger();
        QCOMPARE(box()->toPlainText(), text);
        QCOMPARE(board->text(), clipboard);
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included after the
// class because a class with Q_OBJECT declared in a source file needs its generated code in the
// same unit.
QTEST_MAIN(NotepadTest)
#include "test_notepad.moc"
