// Opening and saving notepad files of 1 MiB and 16 MiB through the file
// routines, pasting a long word, and Shift+Right in 32 MiB, in the running
// program. Run by hand, e.g.
//   QT_QPA_PLATFORM=offscreen build/default/bench/bench_notepad
// or on an X server, where each selection becomes the primary selection:
//   scripts/on-x-server.sh build/default/bench/bench_notepad
// Each figure is the median of five runs.

#include "common/Fonts.h"
#include "notepad/LongLines.h"
#include "notepad/NotepadFiles.h"
#include "shell/FrameWindow.h"
#include "shell/Program.h"
#include "shell/WorkbenchWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {

// Prose-like text in CR LF lines of shortest to longest characters.
QByteArray notes(qsizetype size, int shortest, int longest)
{
    static const char* const words[] = {"the", "mole", "of", "carbon", "weighs", "12.011", "grams",
                                        "and", "a", "reaction", "releases", "heat", "per", "litre",
                                        "pressure", "rises", "with", "temperature", "at", "constant",
                                        "volume", "so", "measure", "twice"};
    QRandomGenerator random(1996);
    QByteArray text;
    text.reserve(size + 128);
    while (text.size() < size) {
        const int length = random.bounded(shortest, longest + 1);
        QByteArray line;
        while (line.size() < length) {
            line += words[random.bounded(int(std::size(words)))];
            line += ' ';
        }
        line.truncate(length);
        text += line + "\r\n";
    }
    text.truncate(size);
    return text;
}

} // namespace

class NotepadBench : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    NotepadFiles* m_files = nullptr;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    void writeNotes(const QString& name, qsizetype size, int shortest, int longest)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(notes(size, shortest, longest)) == size);
    }

private slots:
    void initTestCase()
    {
        qApp->setQuitOnLastWindowClosed(false);
        installFontSubstitutions();
        startProgram();
        m_files = frmEditor().findChild<NotepadFiles*>(QStringLiteral("NotepadFiles"));
        QVERIFY(m_files);
        QVERIFY(m_dir.isValid());
        // Notes typed line by line, and notes typed in paragraphs that the box wraps.
        writeNotes("1MiB.txt", 1 << 20, 20, 100);
        writeNotes("16MiB.txt", 16 << 20, 20, 100);
        writeNotes("16MiB-paragraphs.txt", 16 << 20, 200, 1000);
        // Words in one line with no line break at all, as a data dump may be.
        writeNotes("16MiB-one-line.txt", 16 << 20, 16 << 20, 16 << 20);
        writeNotes("32MiB.txt", 32 << 20, 20, 100);
        writeNotes("32MiB-one-line.txt", 32 << 20, 32 << 20, 32 << 20);
    }

    void cleanupTestCase() { Program::end(); }

    void openFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("1 MiB") << "1MiB.txt";
        QTest::newRow("16 MiB") << "16MiB.txt";
        QTest::newRow("16 MiB in paragraphs") << "16MiB-paragraphs.txt";
        QTest::newRow("16 MiB in one line") << "16MiB-one-line.txt";
    }

    // Until the notepad shows the text, its visible lines laid out.
    void openFile()
    {
        QFETCH(QString, name);
        QBENCHMARK {
            // Another caption, so that the file is read again rather than taken as shown.
            frmEditor().setWindowTitle(QStringLiteral("Orvalis  Version 1.0"));
            m_files->OpenFile(path(name));
            QCoreApplication::processEvents();
        }
        QCOMPARE(frmEditor().windowTitle(), NotepadFiles::captionFor(path(name)));
    }

    void saveFileAs_data() { openFile_data(); }

    void saveFileAs()
    {
        QFETCH(QString, name);
        frmEditor().setWindowTitle(QStringLiteral("Orvalis  Version 1.0"));
        m_files->OpenFile(path(name));
        const QString out = path("saved.txt");
        QBENCHMARK {
            // A new file each time, so that no overwrite question comes.
            QFile::remove(out);
            m_files->SaveFileAs(out);
        }
        QCOMPARE(QFileInfo(out).size(), QFileInfo(path(name)).size() + 2);
    }

    void selectNextCharacter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("32 MiB") << "32MiB.txt";
        QTest::newRow("32 MiB in one line") << "32MiB-one-line.txt";
    }

    // One Shift+Right in the middle of the text, the selection offered to the
    // X primary selection where there is one.
    void selectNextCharacter()
    {
        QFETCH(QString, name);
        auto* txtEdit = frmEditor().findChild<QPlainTextEdit*>(QStringLiteral("txtEdit"));
        QVERIFY(txtEdit);
        frmEditor().setWindowTitle(QStringLiteral("Orvalis  Version 1.0"));
        m_files->OpenFile(path(name));
        QTextCursor cursor = txtEdit->textCursor();
        cursor.setPosition(txtEdit->document()->characterCount() / 2);
        txtEdit->setTextCursor(cursor);
        txtEdit->setFocus();
        QCoreApplication::processEvents();
        QBENCHMARK {
            QTest::keyClick(txtEdit, Qt::Key_Right, Qt::ShiftModifier);
        }
        QVERIFY(txtEdit->textCursor().hasSelection());
    }

    // A word of 1 MiB with no blank (a DNA sequence, say) pasted into an empty
    // notepad through the Edit menu, until the box shows it.
    void pasteLongWord()
    {
        auto* txtEdit = frmEditor().findChild<QPlainTextEdit*>(QStringLiteral("txtEdit"));
        auto* paste = MDIForm1().findChild<QAction*>(QStringLiteral("mnuEditItem(2)"));
        auto* newItem = MDIForm1().findChild<QAction*>(QStringLiteral("mnuFileItem(0)"));
        QVERIFY(txtEdit && paste && newItem);
        const QString word(1 << 20, u'g');
        QGuiApplication::clipboard()->setText(word);
        QBENCHMARK {
            newItem->trigger();
            paste->trigger();
            QCoreApplication::processEvents();
        }
        QCOMPARE(LongLines::text(txtEdit->document()), word);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    NotepadBench bench;
    QStringList arguments = app.arguments();
    if (!arguments.contains(QStringLiteral("-median")))
        arguments << QStringLiteral("-median") << QStringLiteral("5");
    return QTest::qExec(&bench, arguments);
}

#include "bench_notepad.moc"
