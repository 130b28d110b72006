#pragma once

#include "notepad/EditMenu.h"

#include <QObject>

class Form;
class NotepadFiles;
class QMenu;
class QPlainTextEdit;

// The notepad of the workbench: its text box, the File menu and the Edit menu.
class Notepad : public QObject {
    Q_OBJECT

public:
    Notepad(Form& workbench, QPlainTextEdit* txtEdit, QMenu* fileMenu, QMenu* editMenu);

private:
    void mnuFileItem_Click(int index);
    void mnuFileArray_Click(int index);

    Form& m_workbench;
    QPlainTextEdit* m_txtEdit;
    // A child of the workbench, where it is found by its name "NotepadFiles".
    NotepadFiles* m_files = nullptr;
    EditMenu m_editMenu;
};
