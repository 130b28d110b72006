#pragma once

#include <QObject>

class Form;
class QMenu;
class QPlainTextEdit;

// The notepad of the workbench: its text box, the File menu and the Edit menu.
class Notepad : public QObject {
    Q_OBJECT

public:
    Notepad(Form& workbench, QPlainTextEdit* txtEdit, QMenu* fileMenu, QMenu* editMenu);
};
