#include "notepad/LongLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int NoLineBreak = QTextFormat::UserProperty + 1;

QTextCharFormat noLineBreakFormat()
{
    QTextCharFormat format;
    format.setProperty(NoLineBreak, true);
    return format;
}

// True when the separator before this block is no line break of the text.
bool continuesLine(const QTextBlock& block)
{
    return block.position() > 0 && block.charFormat().boolProperty(NoLineBreak);
}

int textLength(const QTextBlock& block)
{
    return block.length() - 1;
}

// Where a block of this text is best ended: after the last blank of its second
// half, so that words stay whole, or else at the longest length, though not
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

LongLines::LongLines(QPlainTextEdit* txtEdit)
    : m_document(txtEdit->document())
{
    connect(m_document, &QTextDocument::contentsChange, this, &LongLines::contentsChange);
}

QString LongLines::text(const QTextDocument* document, int from, int to)
{
    QString text;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from && !continuesLine(block))
            text += QChar::ParagraphSeparator;
        const int start = qMax(from, block.position()) - block.position();
        const int end = qMin(to, block.position() + textLength(block)) - block.position();
        if (end > start)
            text += block.text().mid(start, end - start);
    }
    return text;
}

QString LongLines::text(const QTextDocument* document)
{
    return text(document, 0, document->characterCount() - 1);
}

QString LongLines::selectedText(const QTextCursor& cursor)
{
    return text(cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
}

// Runs before the box lays out the change, and edits made here reach its
// layout with the change itself, so that no long block is ever laid out.
void LongLines::contentsChange(int position, int charsRemoved, int charsAdded)
{
    Q_UNUSED(charsRemoved);
    // Undo and redo bring back text as it was, blocks and all; changing it here
    // would drop the steps still to be redone.
    if (m_document->isRedoAvailable())
        return;
    QTextCursor cursor(m_document);
    bool editing = false;
    const auto edit = [&] {
        if (!editing) {
            // One step with the change, for undo.
            cursor.joinPreviousEditBlock();
            editing = true;
        }
    };

    QTextBlock block = m_document->findBlock(position);
    if (continuesLine(block))
        block = block.previous();
    int end = position + charsAdded;
    while (block.isValid() && block.position() <= end) {
        const QTextBlock next = block.next();
        // A short or empty block joins the line it continues, so that Return in
        // it breaks the line and no marked separator lingers without need.
        if (next.isValid() && continuesLine(next)
            && (textLength(block) == 0 || textLength(next) == 0
                || textLength(block) + textLength(next) <= MaxBlockLength)) {
            edit();
            cursor.setPosition(next.position() - 1);
            cursor.deleteChar();
            --end;
            block = cursor.block();
            continue;
        }
        if (textLength(block) > MaxBlockLength) {
            edit();
            const int windowStart = block.position() + MaxBlockLength / 2;
            cursor.setPosition(windowStart);
            cursor.setPosition(block.position() + MaxBlockLength, QTextCursor::KeepAnchor);
            cursor.setPosition(splitPoint(cursor.selectedText(), windowStart));
            cursor.insertBlock(block.blockFormat(), noLineBreakFormat());
            ++end;
            block = cursor.block();
            continue;
        }
        block = next;
    }
    if (editing)
        cursor.endEditBlock();
}
