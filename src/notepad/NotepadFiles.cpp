#include "notepad/NotepadFiles.h"

#include "common/Form.h"
#include "common/MessageBox.h"
#include "notepad/FileWriter.h"
#include "notepad/LongLines.h"
#include "notepad/NotepadText.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <limits>
#include <optional>

namespace {

// Far more than a student's note; larger files are refused rather than read.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

const QString OpenError = QStringLiteral("Error encountered while trying to open file, please retry.");
const QString OpenErrorTitle = QStringLiteral("Text Editor");
const QString OverwriteQuestion = QStringLiteral("Overwrite existing file?");
const QString CloseError = QStringLiteral("Error occurred while trying to close file, please retry.");
const QString UnstorableQuestion = QStringLiteral(
    "Some characters of the text cannot be saved in a text file and would be written as \"?\". "
    "Save anyway?");

// The whole content of a regular file within the size limit, the file closed
// again; nothing if it cannot be read.
std::optional<QByteArray> readWhole(const QString& path)
{
    // A folder cannot be read; a device or a pipe could block or never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxFileSize)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFileSize)
        return std::nullopt;
    return bytes;
}

} // namespace

NotepadFiles::NotepadFiles(Form& workbench, QPlainTextEdit* txtEdit, QMenu* fileMenu)
    : QObject(&workbench)
    , m_workbench(workbench)
    , m_txtEdit(txtEdit)
    , m_recentFiles(fileMenu)
{
    setObjectName(QStringLiteral("NotepadFiles"));
}

QString NotepadFiles::captionFor(const QString& name)
{
    return QStringLiteral("Text Editor: ") + name;
}

void NotepadFiles::OpenFile(QString path)
{
    if (m_workbench.windowTitle() == captionFor(path))
        return;
    std::optional<QByteArray> bytes = readWhole(path);
    if (!bytes) {
        MsgBox(OpenError, MsgOkExclamation, OpenErrorTitle);
        return;
    }
    const QString text = NotepadText::fromFile(*bytes);
    bytes.reset();
    m_txtEdit->setPlainText(text);
    AddRecentFile(path);
    m_workbench.setWindowTitle(captionFor(path));
}

void NotepadFiles::SaveFileAs(QString path)
{
    // Only a file is asked about; a folder, a device or a pipe is refused as it is.
    if (QFileInfo(path).isFile() && MsgBox(OverwriteQuestion, MsgYesNoQuestion) == AnswerNo)
        return;
    qsizetype unstorable = 0;
    QByteArray bytes = NotepadText::toFile(LongLines::text(m_txtEdit->document()), &unstorable);
    if (unstorable > 0 && MsgBox(UnstorableQuestion, MsgYesNoQuestion) == AnswerNo)
        return;
    bytes += "\r\n";
    if (!FileWriter::writeWhole(path, bytes))
        MsgBox(CloseError, MsgOkExclamation);
}

void NotepadFiles::AddRecentFile(const QString& path)
{
    m_recentFiles.showSeparator();
    for (int i = 0; i <= m_recentFileCount; ++i) {
        if (m_recentFiles.caption(i) == path)
            return;
    }
    // The count is 16 bits wide: once it is used up, further paths are not listed.
    if (m_recentFileCount == std::numeric_limits<qint16>::max())
        return;
    ++m_recentFileCount;
    m_recentFiles.create(m_recentFileCount, path);
}
