#pragma once

#include "common/Form.h"

#include <memory>

class ConverterPages;
class MolecularWeightPage;
class Notepad;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TabControl;

// The workbench window: the frame's one document window, with the banner, the
// notepad, the six-page tab control and the File, Edit and Help menus that the
// frame's menu bar shows. Its caption is never on screen; the notepad keeps
// its record of the open file there.
class WorkbenchWindow : public Form {
    Q_OBJECT

public:
    WorkbenchWindow();
    ~WorkbenchWindow() override;

    // Asked when the frame closes: never refuses, unloads and ends the program.
    void QueryUnload();

    QPlainTextEdit* notepadText() const { return txtEdit; }
    TabControl* tabs() const { return SSTab1; }

protected:
    void Load() override;
    void Terminate() override;

private:
    void buildMenus();
    void buildFunctionsPage(QWidget* page);

    void Command8_Click();
    void Command3_Click();
    void Command13_Click();
    void Command14_Click();
    void mnuAbout_Click();
    void mnuthanks_Click();

    QLabel* Picture1;
    QWidget* Line1;
    QGroupBox* Frame5;
    QFrame* Picture2;
    QPlainTextEdit* txtEdit;
    TabControl* SSTab1;

    QPushButton* Command8;
    QPushButton* Command3;
    QPushButton* Command13;
    QPushButton* Command14;

    QMenu* mnuFile;
    QMenu* mnuEdit;
    QMenu* mnuhelp;
    QAction* mnuthanks;
    QAction* mnuAbout;

    std::unique_ptr<MolecularWeightPage> m_molecularWeight;
    std::unique_ptr<ConverterPages> m_converters;
    std::unique_ptr<Notepad> m_notepad;
};

WorkbenchWindow& frmEditor();
