#include "notepad/LongLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr int NoLineBreak = QTextFormat::UserProperty + 1;

// The separator itself carries the mark, which neither Return nor pasted text
// takes on. Its block carries it too, where it is read at once, while the
// separator's format takes a search through the document to find.
QTextCharFormat noLineBreakFormat()
{
    QTextCharFormat format;
    format.setProperty(NoLineBreak, true);
    return format;
}

QTextBlockFormat continuationFormat(QTextBlockFormat format)
{
    format.setProperty(NoLineBreak, true);
    return format;
}

// True when the separator before a block is no line break of the text. Most
// blocks share one format, whose index is then enough to tell.
class ContinuesLine {
public:
    bool operator()(const QTextBlock& block)
    {
        const int index = block.blockFormatIndex();
        if (index == m_unmarked)
            return false;
        if (!block.blockFormat().boolProperty(NoLineBreak)) {
            m_unmarked = index;
            return false;
        }
        return block.charFormat().boolProperty(NoLineBreak);
    }

private:
    int m_unmarked = -1;
};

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
    QString text = document->toRawText();
    ContinuesLine continuesLine;
    // The marked separators are dropped where the text lies.
    QChar* data = text.data();
    qsizetype kept = from;
    qsizetype next = from;
    const QTextBlock last = document->findBlock(to);
    for (QTextBlock block = document->findBlock(from); block.isValid() && block != last;) {
        block = block.next();
        if (continuesLine(block)) {
            const qsizetype separator = block.position() - 1;
            std::copy(data + next, data + separator, data + kept);
            kept += separator - next;
            next = separator + 1;
        }
    }
    std::copy(data + next, data + to, data + kept);
    kept += to - next;
    text.truncate(kept);
    return from == 0 ? text : text.sliced(from);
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

    QTextBlock block = m_document->findBlock(position);
    if (continuesLine(block))
        block = block.previous();
    // The last block of the change, followed through the edits below.
    QTextBlock last = m_document->findBlock(position + charsAdded);
    while (block.isValid()) {
        const QTextBlock next = block.next();
        // A short or empty block joins the line it continues, so that Return in
        // it breaks the line and no marked separator lingers without need.
        if (next.isValid() && continuesLine(next)
            && (textLength(block) == 0 || textLength(next) == 0
                || textLength(block) + textLength(next) <= MaxBlockLength)) {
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
            const int windowStart = block.position() + MaxBlockLength / 2;
            cursor.setPosition(windowStart);
            cursor.setPosition(block.position() + MaxBlockLength, QTextCursor::KeepAnchor);
            cursor.setPosition(splitPoint(cursor.selectedText(), windowStart));
            cursor.insertBlock(continuationFormat(block.blockFormat()), noLineBreakFormat());
            block = cursor.block();
            if (lastSplit)
                last = block;
            continue;
        }
        if (block == last)
            break;
        block = next;
    }
    if (editing)
        cursor.endEditBlock();
}
