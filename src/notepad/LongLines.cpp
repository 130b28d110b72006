#include "notepad/LongLines.h"

#include "notepad/UndoSteps.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr int NoLineBreak = QTextFormat::UserProperty + 1;

// Only the separator carries the mark. The toolkit gives a new block the
// format of the block it splits, and keeps one of two formats when it merges
// blocks, so a mark on the block would spread to line breaks and be lost from
// cuts. A new separator takes the format of the text before it, which never
// holds the mark: no block ever starts empty after a cut.
QTextCharFormat noLineBreakFormat()
{
    QTextCharFormat format;
    format.setProperty(NoLineBreak, true);
    return format;
}

// True when the separator before a block is a cut. Most separators share one
// format of the document, whose index is then enough to tell.
class ContinuesLine {
public:
    bool operator()(const QTextBlock& block)
    {
        if (!block.isValid() || block.position() == 0)
            return false;
        const int index = block.charFormatIndex();
        if (index == m_unmarked)
            return false;
        if (block.charFormat().boolProperty(NoLineBreak))
            return true;
        m_unmarked = index;
        return false;
    }

private:
    int m_unmarked = -1;
};

int textLength(const QTextBlock& block)
{
    return block.length() - 1;
}

// Where a block of this text is best ended: after the last blank of its second
// half, so that words stay whole, or else at the cut length, though not
// between the two halves of a character outside the basic plane.
int splitPoint(const QString& window, int windowStart)
{
    for (qsizetype i = window.size() - 1; i >= 0; --i) {
        if (window.at(i) == u' ' || window.at(i) == u'\t')
            return windowStart + int(i) + 1;
    }
    const int end = windowStart + int(window.size());
    return !window.isEmpty() && window.back().isHighSurrogate() ? end - 1 : end;
}

} // namespace

LongLines::LongLines(QPlainTextEdit* box, UndoSteps* undoSteps)
    : m_box(box)
    , m_document(box->document())
    , m_undoSteps(undoSteps)
{
    connect(m_document, &QTextDocument::contentsChange, this, &LongLines::contentsChange);
}

bool LongLines::continuesLine(const QTextBlock& block)
{
    return ContinuesLine()(block);
}

QString LongLines::text(const QTextDocument* document)
{
    QString text = document->toRawText();
    ContinuesLine continuesLine;
    // The cuts are dropped where the text lies.
    QChar* data = text.data();
    qsizetype kept = 0;
    qsizetype next = 0;
    for (QTextBlock block = document->firstBlock().next(); block.isValid(); block = block.next()) {
        if (continuesLine(block)) {
            const qsizetype separator = block.position() - 1;
            std::copy(data + next, data + separator, data + kept);
            kept += separator - next;
            next = separator + 1;
        }
    }
    const qsizetype end = document->characterCount() - 1;
    std::copy(data + next, data + end, data + kept);
    kept += end - next;
    text.truncate(kept);
    return text;
}

QString LongLines::selectedText(const QTextCursor& cursor)
{
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    QString text;
    text.reserve(to - from);
    ContinuesLine continuesLine;
    for (QTextBlock block = cursor.document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from && !continuesLine(block))
            text += QChar::ParagraphSeparator;
        const int start = std::max(from, block.position());
        const int end = std::min(to, block.position() + textLength(block));
        if (end > start)
            text += block.text().mid(start - block.position(), end - start);
    }
    return text;
}

// Runs before the box lays out the change, and edits made here reach its
// layout with the change itself, so that no long block is ever laid out.
void LongLines::contentsChange(int position, int charsRemoved, int charsAdded)
{
    Q_UNUSED(charsRemoved);
    // Undo and redo bring back text as it was, blocks and all; changing it here
    // would drop the steps still to be redone.
    if (m_undoSteps->replaying() || m_document->isRedoAvailable())
        return;
    m_undoSteps->edited();
    const int steps = m_undoSteps->count();
    ContinuesLine continuesLine;
    QTextCursor cursor(m_document);
    bool editing = false;
    const auto edit = [&] {
        if (!editing) {
            // One step with the change, for undo.
            cursor.joinPreviousEditBlock();
            editing = true;
        }
    };

    // The end of the text the change put in, followed through the edits below.
    // At the start of a block the toolkit reports the block's format as changed
    // too; the box's cursor stands where the typed or pasted text ends.
    QTextCursor inserted(m_document);
    const int boxPosition = m_box->textCursor().position();
    inserted.setPosition(boxPosition >= position && boxPosition <= position + charsAdded
                             ? boxPosition
                             : std::min(position + charsAdded, m_document->characterCount() - 1));
    QTextBlock block = m_document->findBlock(position);
    if (continuesLine(block))
        block = block.previous();
    // The last block of the change, followed through the edits below.
    QTextBlock last = m_document->findBlock(position + charsAdded);
    while (block.isValid()) {
        const QTextBlock next = block.next();
        // An empty piece of a line joins the piece beside it, so that no empty
        // line shows where the text has none.
        if (next.isValid() && continuesLine(next) && (textLength(block) == 0 || textLength(next) == 0)) {
            const bool lastJoined = block == last || next == last;
            edit();
            cursor.setPosition(next.position() - 1);
            cursor.deleteChar();
            block = cursor.block();
            if (lastJoined)
                last = block;
            continue;
        }
        if (textLength(block) > MaxBlockLength) {
            const bool lastSplit = block == last;
            edit();
            const int windowStart = block.position() + CutLength / 2;
            cursor.setPosition(windowStart);
            cursor.setPosition(block.position() + CutLength, QTextCursor::KeepAnchor);
            cursor.setPosition(splitPoint(cursor.selectedText(), windowStart));
            cursor.insertBlock(QTextBlockFormat(), noLineBreakFormat());
            block = cursor.block();
            if (lastSplit)
                last = block;
            continue;
        }
        if (block == last)
            break;
        block = next;
    }
    if (!editing)
        return;
    if (charsAdded > 0 && !inserted.atBlockStart())
        m_undoSteps->retyped(retype(inserted), inserted.position());
    cursor.endEditBlock();
    // After a single command the edit is a step of its own, undone with it.
    if (m_undoSteps->singleEdit())
        m_undoSteps->joinStep(steps, UndoSteps::Join::Blocks);
    m_undoSteps->blocksEdited(m_box->textCursor().position());
}

// The toolkit merges typing into the step of the text typed or pasted just
// before it, but not into a step whose last edit is a cut: the character before
// the cursor is put in again, the last edit of the step, so that typing goes on
// in it as in the toolkit's plain box. Gives where the character starts.
int LongLines::retype(const QTextCursor& end)
{
    QTextCursor last = end;
    last.movePosition(QTextCursor::PreviousCharacter);
    const int start = last.position();
    last.setPosition(end.position(), QTextCursor::KeepAnchor);
    const QString text = last.selectedText();
    const QTextCharFormat format = last.charFormat();
    last.removeSelectedText();
    last.insertText(text, format);
    return start;
}
