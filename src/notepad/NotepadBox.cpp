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
#include <QScrollBar>
#include <QTextBlock>
#include <QTimerEvent>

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

// True when Backspace or Delete here takes a line break of the text, which the
// toolkit never merges with another deletion.
bool takesLineBreak(const QTextCursor& cursor, bool backward)
{
    if (backward)
        return cursor.atBlockStart() && !cursor.atStart() && !afterCut(cursor);
    return cursor.atBlockEnd() && !cursor.atEnd() && !beforeCut(cursor);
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
    if (!isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator) && selectionNearCut()) {
        breakLineOverSelection();
        event->accept();
        return;
    }
    const KeyEdit* keyEdit = keyEditOf(event);
    const bool selected = textCursor().hasSelection();
    const bool deletion =
        keyEdit && !selected && (keyEdit->edit == Edit::DeleteBack || keyEdit->edit == Edit::DeleteOn);
    const bool backward = deletion && keyEdit->edit == Edit::DeleteBack;
    const bool lineBreak = deletion && takesLineBreak(textCursor(), backward);
    const bool retyped = deletion && m_undoSteps.takesRetyped(textCursor().position(), backward);
    // Where the toolkit's box would merge this deletion into the one before,
    // and a cut or an edit of ours kept it from doing so here.
    const bool continues = deletion && !lineBreak && continuesDeletion(backward, retyped);
    const bool typing = !keyEdit && !selected && isTyping(event);
    if (typing)
        insertBesideTextBefore();
    const int steps = m_undoSteps.count();
    const int blockEdits = m_undoSteps.blockEdits();
    // Typing, Backspace and Delete without a selection are single commands to the toolkit.
    m_undoSteps.setSingleEdit(deletion || typing);
    if (!editAcrossCuts(event))
        QPlainTextEdit::keyPressEvent(event);
    m_undoSteps.setSingleEdit(false);
    if (continues)
        m_undoSteps.joinStep(steps, UndoSteps::Join::Continuation);
    if (deletion)
        noteDeletion(lineBreak, retyped || m_undoSteps.blockEdits() != blockEdits);
}

// Over a selection the toolkit may keep a Return as several undo steps, and
// undoing some of them brings back the cuts in the selection as line breaks:
// the selection goes first, in one step with the line break.
void NotepadBox::breakLineOverSelection()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // Plain text, and a line break never takes the mark of a cut beside it.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.endEditBlock();
    setTextCursor(cursor);
    keyDone();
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
        // A step that only crosses a cut is taken again, on into the text. A
        // selection is left at its edge in one step.
        const bool collapsing = mode == QTextCursor::MoveAnchor && cursor.hasSelection();
        const bool crossing =
            !collapsing && (operation == QTextCursor::Right ? beforeCut(cursor) : afterCut(cursor));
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
    // A selection of nothing but a cut is none: the cursor stays at the anchor.
    const QTextBlock end = document()->findBlock(cursor.selectionEnd());
    if (cursor.selectionEnd() - cursor.selectionStart() == 1 && end.position() == cursor.selectionEnd()
        && LongLines::continuesLine(end))
        cursor.setPosition(cursor.anchor());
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

bool NotepadBox::selectionNearCut() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return false;
    const QTextBlock end = document()->findBlock(cursor.selectionEnd()).next();
    for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block.isValid() && block != end;
         block = block.next()) {
        if (nearCut(block))
            return true;
    }
    return false;
}

bool NotepadBox::continuesDeletion(bool backward, bool retyped) const
{
    const QTextCursor cursor = textCursor();
    // The toolkit merges neighbouring deletions either way: Delete after
    // Backspace as well.
    if (m_lastDeletion.lineBreak || m_lastDeletion.steps != m_undoSteps.count()
        || document()->isRedoAvailable())
        return false;
    // The cursor stands where the last one left it, on either side of a cut.
    // Where it stands, the toolkit merges the two itself unless this one takes
    // the character beyond a cut or a retyped one, or an edit of ours kept the
    // last one apart.
    const int position = cursor.position();
    const bool crossing = backward ? afterCut(cursor) : beforeCut(cursor);
    return (m_lastDeletion.position == position && (crossing || retyped || m_lastDeletion.keptApart))
           || (m_lastDeletion.position == position - 1 && afterCut(cursor))
           || (m_lastDeletion.position == position + 1 && beforeCut(cursor));
}

void NotepadBox::noteDeletion(bool lineBreak, bool keptApart)
{
    m_lastDeletion = {lineBreak, keptApart, textCursor().position(), m_undoSteps.count()};
}

// What the box does after each key it handles.
void NotepadBox::keyDone()
{
    ensureCursorVisible();
    offerSelection();
}

// The selection becomes the X primary selection, as the box's own selections do.
void NotepadBox::offerSelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (textCursor().hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

void NotepadBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    m_doubleClickPoint = event->position().toPoint();
    QTextCursor cursor = textCursor();
    if (cursor.block().length() == 1 || !nearCut(cursor.block()))
        return;
    // The word under the pointer, as the box selects it, across the cuts in it.
    LineWalker walker(document(), cursorAt(m_doubleClickPoint).position());
    walker.startOfWord();
    cursor.setPosition(walker.position());
    walker.endOfWord();
    cursor.setPosition(walker.positionBeforeCut(), QTextCursor::KeepAnchor);
    selectInView(cursor);
}

void NotepadBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_tripleClickTimer.timerId())
        m_tripleClickTimer.stop();
    else
        QPlainTextEdit::timerEvent(event);
}

void NotepadBox::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    const bool tripleClick = event->button() == Qt::LeftButton && m_tripleClickTimer.isActive()
                             && (event->position().toPoint() - m_doubleClickPoint).manhattanLength()
                                    < QApplication::startDragDistance();
    m_tripleClickTimer.stop();
    QTextCursor cursor = textCursor();
    if (!tripleClick && !cursor.hasSelection() && beforeCut(cursor)) {
        const QTextCursor clicked = cursorAt(event->position().toPoint());
        if (clicked.position() != cursor.position())
            selectInView(clicked);
    }
    if (!tripleClick || !cursor.hasSelection() || !nearCut(document()->findBlock(cursor.selectionStart())))
        return;
    // The box selects the block and its line break: here the whole line.
    LineWalker walker(document(), cursor.selectionStart());
    walker.toLineStart();
    cursor.setPosition(walker.positionBeforeCut());
    walker.toLineEnd();
    cursor.setPosition(walker.positionBeforeCut(), QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    selectInView(cursor);
}

// The position under a point of the viewport. The toolkit puts a point
// anywhere on a blank that ends a block after it; a blank before a cut is
// within the line, and the left half of it comes before.
QTextCursor NotepadBox::cursorAt(const QPoint& point) const
{
    QTextCursor cursor = cursorForPosition(point);
    if (!beforeCut(cursor) || cursor.atBlockStart() || !cursor.block().text().back().isSpace())
        return cursor;
    QTextCursor before = cursor;
    before.movePosition(QTextCursor::PreviousCharacter);
    return 2 * point.x() < cursorRect(before).x() + cursorRect(cursor).x() ? before : cursor;
}

// Where the selection starts just after a cut, it starts at the end of the
// block before it instead: text put in there goes on beside the text it
// follows, and merges with it for undo, as within a line of a plain box. To
// the toolkit that is no start of a block either.
void NotepadBox::insertBesideTextBefore()
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const QTextBlock block = document()->findBlock(start);
    if (block.position() != start || !LongLines::continuesLine(block))
        return;
    const auto offCut = [start](int position) { return position == start ? start - 1 : position; };
    const int position = offCut(cursor.position());
    cursor.setPosition(offCut(cursor.anchor()));
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// A click selects without scrolling the view, as the box's own clicks do.
void NotepadBox::selectInView(const QTextCursor& cursor)
{
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    setTextCursor(cursor);
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
    offerSelection();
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
    insertBesideTextBefore();
    const QTextCursor cursor = textCursor();
    const bool atLineStart = cursor.selectionStart() == document()->findBlock(cursor.selectionStart()).position();
    const int steps = m_undoSteps.count();
    QPlainTextEdit::insertFromMimeData(&text);
    if (atLineStart && m_undoSteps.count() > steps)
        m_undoSteps.pastedAtBlockStart(steps);
}
