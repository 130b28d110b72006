#include "notepad/NotepadBox.h"

#include "notepad/LineWalker.h"
#include "notepad/LongLines.h"
#include "notepad/NotepadText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>

namespace {

enum class Edit { Move, DeleteBack, DeleteOn, DeleteWordBack, DeleteWordOn, DeleteToLineEnd };

// The keys whose edit the toolkit's box would stop at a cut, and what each does.
struct KeyEdit {
    QKeySequence::StandardKey key;
    Edit edit;
    QTextCursor::MoveOperation operation;
    QTextCursor::MoveMode mode;
};

constexpr KeyEdit KeyEdits[] = {
    {QKeySequence::MoveToNextChar, Edit::Move, QTextCursor::Right, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousChar, Edit::Move, QTextCursor::Left, QTextCursor::MoveAnchor},
    {QKeySequence::SelectNextChar, Edit::Move, QTextCursor::Right, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousChar, Edit::Move, QTextCursor::Left, QTextCursor::KeepAnchor},
    {QKeySequence::MoveToNextWord, Edit::Move, QTextCursor::WordRight, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousWord, Edit::Move, QTextCursor::WordLeft, QTextCursor::MoveAnchor},
    {QKeySequence::SelectNextWord, Edit::Move, QTextCursor::WordRight, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousWord, Edit::Move, QTextCursor::WordLeft, QTextCursor::KeepAnchor},
    {QKeySequence::Delete, Edit::DeleteOn, QTextCursor::NoMove, QTextCursor::MoveAnchor},
    {QKeySequence::Backspace, Edit::DeleteBack, QTextCursor::NoMove, QTextCursor::MoveAnchor},
    {QKeySequence::DeleteEndOfWord, Edit::DeleteWordOn, QTextCursor::NoMove, QTextCursor::MoveAnchor},
    {QKeySequence::DeleteStartOfWord, Edit::DeleteWordBack, QTextCursor::NoMove, QTextCursor::MoveAnchor},
    {QKeySequence::DeleteEndOfLine, Edit::DeleteToLineEnd, QTextCursor::NoMove, QTextCursor::MoveAnchor},
};

const KeyEdit* keyEditOf(const QKeyEvent* event)
{
    // The box takes Backspace with or without Shift before any shortcut.
    static constexpr KeyEdit Backspace = {QKeySequence::Backspace, Edit::DeleteBack, QTextCursor::NoMove,
                                          QTextCursor::MoveAnchor};
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))
        return &Backspace;
    for (const KeyEdit& keyEdit : KeyEdits) {
        if (event->matches(keyEdit.key))
            return &keyEdit;
    }
    return nullptr;
}

// A key that types its text, as the toolkit's box takes it.
bool isTyping(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && !(event->modifiers() & Qt::ControlModifier)
           && (text.at(0).isPrint() || text.at(0) == u'\t' || text.at(0).isSurrogate());
}

bool nearCut(const QTextBlock& block)
{
    return LongLines::continuesLine(block) || LongLines::continuesLine(block.next());
}

// True when the cursor stands just before a cut, or just after one.
bool beforeCut(const QTextCursor& cursor)
{
    return cursor.atBlockEnd() && LongLines::continuesLine(cursor.block().next());
}

bool afterCut(const QTextCursor& cursor)
{
    return cursor.atBlockStart() && LongLines::continuesLine(cursor.block());
}

} // namespace

NotepadBox::NotepadBox(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_undoSteps(this)
    , m_longLines(this, &m_undoSteps)
{
}

void NotepadBox::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))) {
        if (event->matches(QKeySequence::Undo))
            m_undoSteps.undo();
        else
            m_undoSteps.redo();
        event->accept();
        return;
    }
    const KeyEdit* keyEdit = keyEditOf(event);
    const bool selected = textCursor().hasSelection();
    const bool deletion =
        keyEdit && !selected && (keyEdit->edit == Edit::DeleteBack || keyEdit->edit == Edit::DeleteOn);
    const bool backward = deletion && keyEdit->edit == Edit::DeleteBack;
    // Where the toolkit's box would merge this deletion into the one before,
    // and a cut or an edit of the blocks kept it from doing so here.
    const bool continues = deletion && continuesDeletion(backward);
    const int steps = m_undoSteps.count();
    // Typing, Backspace and Delete without a selection are single commands to the toolkit.
    m_undoSteps.setSingleEdit(deletion || (!keyEdit && !selected && isTyping(event)));
    if (!editAcrossCuts(event))
        QPlainTextEdit::keyPressEvent(event);
    m_undoSteps.setSingleEdit(false);
    if (continues)
        m_undoSteps.joinStep(steps, UndoSteps::Join::Continuation);
    if (deletion)
        noteDeletion(backward);
}

void NotepadBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    // Undo and Redo of the menu take the steps as the keys do.
    for (QAction* action : menu->actions()) {
        const bool undo = action->objectName() == QLatin1String("edit-undo");
        if (undo || action->objectName() == QLatin1String("edit-redo")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, undo] {
                if (undo)
                    m_undoSteps.undo();
                else
                    m_undoSteps.redo();
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool NotepadBox::editAcrossCuts(QKeyEvent* event)
{
    const KeyEdit* keyEdit = keyEditOf(event);
    if (!keyEdit || isReadOnly() || !nearCut(textCursor().block()))
        return false;
    const bool selected = textCursor().hasSelection();
    switch (keyEdit->edit) {
    case Edit::Move:
        moveAcrossCuts(keyEdit->operation, keyEdit->mode);
        break;
    case Edit::DeleteBack:
    case Edit::DeleteOn:
    case Edit::DeleteWordBack:
    case Edit::DeleteWordOn:
        // A selection is removed as the box removes it.
        if (selected)
            return false;
        deleteAcrossCuts(keyEdit->edit == Edit::DeleteBack || keyEdit->edit == Edit::DeleteWordBack,
                         keyEdit->edit == Edit::DeleteWordBack || keyEdit->edit == Edit::DeleteWordOn);
        break;
    case Edit::DeleteToLineEnd:
        deleteToLineEnd();
        break;
    }
    event->accept();
    keyDone();
    return true;
}

void NotepadBox::moveAcrossCuts(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode)
{
    QTextCursor cursor = textCursor();
    if (operation == QTextCursor::Left || operation == QTextCursor::Right) {
        // A step that only crosses a cut is taken again, on into the text.
        const bool crossing = operation == QTextCursor::Right ? beforeCut(cursor) : afterCut(cursor);
        cursor.movePosition(operation, mode);
        if (crossing)
            cursor.movePosition(operation, mode);
    } else {
        LineWalker walker(document(), cursor.position());
        const bool moved = operation == QTextCursor::WordRight ? walker.nextWord() : walker.previousWord();
        // At the line's own edge the box moves to the next line or the one before.
        if (moved)
            cursor.setPosition(walker.position(), mode);
        else
            cursor.movePosition(operation, mode);
    }
    setTextCursor(cursor);
}

void NotepadBox::deleteAcrossCuts(bool backward, bool word)
{
    QTextCursor cursor = textCursor();
    if (!word) {
        // The character on the far side of the cut goes, as the box deletes it.
        if (backward && afterCut(cursor)) {
            cursor.movePosition(QTextCursor::PreviousCharacter);
            cursor.deletePreviousChar();
        } else if (!backward && beforeCut(cursor)) {
            cursor.movePosition(QTextCursor::NextCharacter);
            cursor.deleteChar();
        } else if (backward) {
            cursor.deletePreviousChar();
        } else {
            cursor.deleteChar();
        }
        return;
    }
    LineWalker walker(document(), cursor.position());
    const bool moved = backward ? walker.previousWord() : walker.nextWord();
    if (!moved) {
        cursor.movePosition(backward ? QTextCursor::PreviousWord : QTextCursor::NextWord, QTextCursor::KeepAnchor);
    } else {
        // The cuts at either end of the word stay where they are.
        LineWalker from(document(), cursor.position());
        if (backward) {
            cursor.setPosition(from.positionBeforeCut());
            cursor.setPosition(walker.position(), QTextCursor::KeepAnchor);
        } else {
            cursor.setPosition(from.position());
            cursor.setPosition(walker.positionBeforeCut(), QTextCursor::KeepAnchor);
        }
    }
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void NotepadBox::deleteToLineEnd()
{
    QTextCursor cursor = textCursor();
    LineWalker walker(document(), cursor.position());
    walker.toLineEnd();
    cursor.setPosition(walker.positionBeforeCut(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

bool NotepadBox::continuesDeletion(bool backward) const
{
    const QTextCursor cursor = textCursor();
    if (m_lastDeletion.backward != backward || m_lastDeletion.steps != m_undoSteps.count()
        || document()->isRedoAvailable())
        return false;
    // The cursor stands where the last one left it, on either side of a cut.
    const int position = cursor.position();
    return m_lastDeletion.position == position
           || (m_lastDeletion.position == position - 1 && afterCut(cursor))
           || (m_lastDeletion.position == position + 1 && beforeCut(cursor));
}

void NotepadBox::noteDeletion(bool backward)
{
    m_lastDeletion = {backward, textCursor().position(), m_undoSteps.count()};
}

// What the box does after each key it handles.
void NotepadBox::keyDone()
{
    ensureCursorVisible();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (textCursor().hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

void NotepadBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_doubleClicked.start();
    m_doubleClickPoint = event->position().toPoint();
    QTextCursor cursor = textCursor();
    if (cursor.block().length() == 1 || !nearCut(cursor.block()))
        return;
    // The word under the pointer, as the box selects it, across the cuts in it.
    LineWalker walker(document(), cursorForPosition(m_doubleClickPoint).position());
    walker.startOfWord();
    cursor.setPosition(walker.position());
    walker.endOfWord();
    cursor.setPosition(walker.positionBeforeCut(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    keyDone();
}

void NotepadBox::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    const bool tripleClick = event->button() == Qt::LeftButton && m_doubleClicked.isValid()
                             && m_doubleClicked.elapsed() < QApplication::doubleClickInterval()
                             && (event->position().toPoint() - m_doubleClickPoint).manhattanLength()
                                    < QApplication::startDragDistance();
    m_doubleClicked.invalidate();
    QTextCursor cursor = textCursor();
    if (!tripleClick || !cursor.hasSelection() || !nearCut(cursor.block()))
        return;
    // The box selects the block and its line break: here the whole line.
    LineWalker walker(document(), cursor.selectionStart());
    walker.toLineStart();
    cursor.setPosition(walker.positionBeforeCut());
    walker.toLineEnd();
    cursor.setPosition(walker.positionBeforeCut(), QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    keyDone();
}

QMimeData* NotepadBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(NotepadText::plain(LongLines::selectedText(textCursor())));
    return data;
}

bool NotepadBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText();
}

// The X clipboard hands the box data that may hold nothing at all, when nobody
// owns the clipboard, and the toolkit's box fails on it: only the text is taken,
// in data of our own.
void NotepadBox::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source))
        return;
    QMimeData text;
    text.setText(source->text());
    QPlainTextEdit::insertFromMimeData(&text);
}
