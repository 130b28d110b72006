/*
 * Fills the Edit menu with Cut, Copy and Paste and carries them out on the text box through a
 * cursor and the clipboard. Opening the menu first runs mnuEdit_Click, which sets what is enabled.
 * An event filter on the text box holds back the same key combinations, so that keys and menu both
 * lead to mnuEditItem_Click instead of the box's own editing.
 */
#include "notepad/EditMenu.h"

#include "notepad/LongLines.h"
#include "notepad/NotepadText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// The values index both Items and mnuEditItem, so their order must match the rows of Items.
enum Item { Cut, Copy, Paste };

struct ItemDesign {
    const char* caption;
    QKeyCombination shortcut;
};

constexpr ItemDesign Items[] = {
    {"Cu&t", Qt::CTRL | Qt::Key_X},
    {"C&opy", Qt::CTRL | Qt::Key_C},
    {"&Paste", Qt::CTRL | Qt::Key_V},
};

} // namespace

EditMenu::EditMenu(QPlainTextEdit* txtEdit, QMenu* editMenu)
    : m_txtEdit(txtEdit)
{
    for (int i = 0; i < int(mnuEditItem.size()); ++i) {
        QAction* item = editMenu->addAction(QString::fromLatin1(Items[i].caption));
        item->setObjectName(QStringLiteral("mnuEditItem(%1)").arg(i));
        item->setShortcut(QKeySequence(Items[i].shortcut));
        connect(item, &QAction::triggered, this, [this, i] { mnuEditItem_Click(i); });
        mnuEditItem[i] = item;
    }
    connect(editMenu, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });
    // Installed after the loop because the filter reads the shortcut of each item, which must
    // exist by then.
    m_txtEdit->installEventFilter(this);
}

void EditMenu::mnuEdit_Click()
{
    const auto selectionLength = [this] {
        const QTextCursor cursor = m_txtEdit->textCursor();
        // The end is never before the start, whichever way the user dragged, so the length cannot
        // be negative.
        return cursor.selectionEnd() - cursor.selectionStart();
    };
    mnuEditItem[Cut]->setEnabled(selectionLength() >= 1);
    mnuEditItem[Copy]->setEnabled(selectionLength() >= 1);
}

void EditMenu::mnuEditItem_Click(int index)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QTextCursor cursor = m_txtEdit->textCursor();
    switch (index) {
    case Cut:
        clipboard->clear();
        clipboard->setText(NotepadText::plain(LongLines::selectedText(cursor)));
        // The text must be on the clipboard before this line, because removing it also empties the
        // selection it was read from.
        cursor.removeSelectedText();
        break;
    case Copy:
        clipboard->clear();
        clipboard->setText(NotepadText::plain(LongLines::selectedText(cursor)));
        break;
    case Paste:
        // One step for undo, long lines kept short with it.
        cursor.beginEditBlock();
        // Inserting replaces any selected text, and the edit block makes the removal and the
        // insertion one undo step.
        cursor.insertText(clipboard->text());
        cursor.endEditBlock();
        break;
    default:
        return;
    }
    // textCursor() returned a copy, so the box is given the changed cursor back; after a paste it
    // stands behind the inserted text.
    m_txtEdit->setTextCursor(cursor);
}

bool EditMenu::isItemShortcut(const QEvent* event) const
{
    // The type is checked first because the cast below is valid only for key events.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    // The combination includes the modifiers and is compared as a whole, so Ctrl+V matches but
    // Ctrl+Shift+V goes on to the text box.
    const QKeySequence pressed(static_cast<const QKeyEvent*>(event)->keyCombination());
    for (const QAction* item : mnuEditItem) {
        if (item->shortcut() == pressed)
            return true;
    }
    return false;
}

bool EditMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (isItemShortcut(event)) {
        // Not taken as an override, so the menu's shortcut may act; a key press
        // that still arrives found its item disabled and does nothing.
        event->ignore();
        // Returning true keeps the event from the text box, which would otherwise claim Ctrl+X,
        // Ctrl+C and Ctrl+V for itself and bypass NotepadText::plain.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
