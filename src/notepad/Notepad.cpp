/*
 * Fills the File menu and carries out its commands. The constructor makes one action for each
 * caption and passes its index to a single handler, which clears the text, asks for a path to open
 * or save, or ends the program. NotepadFiles holds the current file name and the recent files, and
 * the opening and saving go through it; a recent file is opened without the dialog.
 */
#include "notepad/Notepad.h"

#include "common/Form.h"
#include "notepad/FileDialog.h"
#include "notepad/NotepadFiles.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

// The values index FileItemCaptions and pick the case in mnuFileItem_Click(), so both lists must
// keep the same order.
enum FileItem { New, Open, SaveAs, Separator, Exit };

const char* const FileItemCaptions[] = {"&New", "&Open...", "Save &As...", "-", "E&xit"};

} // namespace

Notepad::Notepad(Form& workbench, QPlainTextEdit* txtEdit, QMenu* fileMenu, QMenu* editMenu)
    : m_workbench(workbench)
    , m_txtEdit(txtEdit)
    , m_editMenu(txtEdit, editMenu)
{
    for (int i = 0; i < int(std::size(FileItemCaptions)); ++i) {
        // The separator takes an index too, so that Exit stays 4 and is named "mnuFileItem(4)".
        QAction* item = i == Separator ? fileMenu->addSeparator()
                                       : fileMenu->addAction(QString::fromLatin1(FileItemCaptions[i]));
        item->setObjectName(QStringLiteral("mnuFileItem(%1)").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { mnuFileItem_Click(i); });
    }
    // The recent-files entries follow "E&xit".
    m_files = new NotepadFiles(workbench, txtEdit, fileMenu);
    connect(&m_files->recentFiles(), &RecentFiles::chosen, this,
            [this](int index) { mnuFileArray_Click(index); });
}

void Notepad::mnuFileItem_Click(int index)
{
    switch (index) {
    case New:
        m_txtEdit->setPlainText(QString());
        m_files->setCurrentFileName(QStringLiteral("Untitled"));
        m_workbench.setWindowTitle(NotepadFiles::captionFor(m_files->CurrentFileName()));
        break;
    case Open:
    case SaveAs: {
        const bool saving = index == SaveAs;
        // A cancelled dialog ends the command: nothing changes.
        const std::optional<QString> name =
            FileDialog::ask(&m_workbench, saving ? FileDialog::Purpose::Save : FileDialog::Purpose::Open);
        if (!name)
            return;
        m_files->setCurrentFileName(*name);
        if (saving)
            m_files->SaveFileAs(m_files->CurrentFileName());
        else
            m_files->OpenFile(m_files->CurrentFileName());
        break;
    }
    case Exit:
        Program::end();
        break;
    default:
        break;
    }
}

void Notepad::mnuFileArray_Click(int index)
{
    // The entry's caption is what OpenFile() gets as the name.
    m_files->OpenFile(m_files->recentFiles().caption(index));
}
