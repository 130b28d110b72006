/*
 * Replays the toolkit's undo commands in groups, so that a joined step goes with the one before
 * it. Joins and pastes are keyed by the command count where a step starts, which undo reaches on
 * taking it back; redo cursors are keyed by the count where it ends, which redo reaches. Undo and
 * redo leave their count in m_left, and the next edited() drops the records past it, since new
 * steps will use those counts again.
 */
#include "notepad/UndoSteps.h"

#include "notepad/LineWalker.h"
#include "notepad/LongLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include <climits>
#include <algorithm>

UndoSteps::UndoSteps(QPlainTextEdit* box)
    : m_box(box)
    , m_left(INT_MAX)
{
}

int UndoSteps::count() const
{
    return m_box->document()->availableUndoSteps();
}

void UndoSteps::joinStep(int start, Join join)
{
    // Nothing is recorded if no command was added since start, or if no step comes before it.
    if (start > 0 && count() > start)
        m_joined.insert(start, join);
}

void UndoSteps::blocksEdited(int cursorPosition)
{
    m_redoCursors.insert(count(), cursorPosition);
    ++m_blockEdits;
}

void UndoSteps::retyped(int start, int end)
{
    m_retypedStart = QTextCursor(m_box->document());
    m_retypedStart.setPosition(start);
    m_retypedEnd = QTextCursor(m_box->document());
    m_retypedEnd.setPosition(end);
    // Text typed on after it stays outside it.
    m_retypedEnd.setKeepPositionOnInsert(true);
}

bool UndoSteps::takesRetyped(int position, bool backward) const
{
    // The two ends meet once the character is deleted, and then nothing matches. With ends 7 and
    // 8, Backspace matches at 8 and Delete at 7.
    if (m_retypedStart.isNull() || m_retypedStart.position() >= m_retypedEnd.position())
        return false;
    return position == (backward ? m_retypedEnd.position() : m_retypedStart.position());
}

void UndoSteps::pastedAtBlockStart(int start)
{
    m_blockStartPastes.insert(start);
}

// Undoing a paste at the start of a block, the toolkit puts the cursor where
// the block ends, past its line break: the line's own end here, not a cut's.
void UndoSteps::afterBlockStartPaste()
{
    QTextCursor cursor = m_box->textCursor();
    if (!cursor.atBlockStart() || !LongLines::continuesLine(cursor.block()))
        return;
    LineWalker walker(m_box->document(), cursor.position());
    walker.toLineEnd();
    const int end = walker.positionBeforeCut();
    // The last valid position is characterCount() - 1, so with a count of 10 a line end at 9 stays
    // at 9.
    cursor.setPosition(std::min(end + 1, m_box->document()->characterCount() - 1));
    m_box->setTextCursor(cursor);
}

void UndoSteps::undo()
{
    const QTextDocument* document = m_box->document();
    m_replaying = true;
    // The toolkit puts the cursor after the text that undoing a merged deletion
    // brings back: the furthest of the places its parts leave it.
    QList<QTextCursor> continued;
    bool paste = false;
    // With 5 commands and a join at 4, undo goes to 4, finds the join and goes on to 3; redo from
    // 3 runs back to 5.
    while (document->isUndoAvailable()) {
        m_box->undo();
        paste = m_blockStartPastes.contains(count());
        const auto joined = m_joined.constFind(count());
        if (joined == m_joined.cend())
            break;
        if (*joined == Join::Continuation)
            continued << m_box->textCursor();
    }
    if (!continued.isEmpty()) {
        continued << m_box->textCursor();
        m_box->setTextCursor(*std::max_element(continued.cbegin(), continued.cend(),
                                               [](const QTextCursor& a, const QTextCursor& b) {
                                                   return a.position() < b.position();
                                               }));
    }
    if (paste)
        afterBlockStartPaste();
    m_replaying = false;
    m_left = count();
}

void UndoSteps::redo()
{
    const QTextDocument* document = m_box->document();
    if (!document->isRedoAvailable())
        return;
    m_replaying = true;
    do
        m_box->redo();
    while (document->isRedoAvailable() && m_joined.contains(count()));
    const auto kept = m_redoCursors.constFind(count());
    if (kept != m_redoCursors.cend()) {
        QTextCursor cursor = m_box->textCursor();
        cursor.setPosition(*kept);
        m_box->setTextCursor(cursor);
    }
    m_replaying = false;
    m_left = count();
}

void UndoSteps::edited()
{
    if (m_replaying)
        return;
    if (m_left != INT_MAX) {
        // With m_left at 3, a join or paste at 3 began an undone step and goes, while a redo
        // cursor at 3 ends a step still done and stays.
        m_joined.removeIf([this](auto step) { return step.key() >= m_left; });
        m_redoCursors.removeIf([this](auto step) { return step.key() > m_left; });
        m_blockStartPastes.removeIf([this](int start) { return start >= m_left; });
        m_left = INT_MAX;
    }
    m_redoCursors.remove(count());
}
