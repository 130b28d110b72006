#pragma once

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QPlainTextEdit;

// The Edit menu: Cut, Copy and Paste of the notepad's selection through the
// system clipboard, in text format. Cut and Copy are enabled by what the menu
// finds selected each time it opens; their shortcuts act only while enabled.
class EditMenu : public QObject {
    Q_OBJECT

public:
    EditMenu(QPlainTextEdit* txtEdit, QMenu* editMenu);

    void mnuEdit_Click();
    void mnuEditItem_Click(int index);

protected:
    // The text box would act on Ctrl+X, Ctrl+C and Ctrl+V by itself, also
    // while the menu item is disabled: those keys reach only the menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isItemShortcut(const QEvent* event) const;

    QPlainTextEdit* m_txtEdit;
    std::array<QAction*, 3> mnuEditItem;
};
