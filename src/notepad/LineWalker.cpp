/*
 * Holds one block, a copy of its text and an index into it, and passes to a neighbouring block
 * only where the separator between them is a cut. A cut gives one place in the line two positions,
 * so each look or step first hops to the side it needs: back to go left, forward to go right. The
 * word moves build on these steps and test for the line's edge before they read a character.
 */
#include "notepad/LineWalker.h"

#include "notepad/LongLines.h"

#include <QTextDocument>

namespace {

// The toolkit's word separators and blanks, which end its words.
bool isWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case '.': case ',': case '?': case '!': case '@': case '#': case '$': case ':':
    case ';': case '-': case '<': case '>': case '[': case ']': case '(': case ')':
    case '{': case '}': case '=': case '/': case '+': case '%': case '&': case '^':
    case '*': case '\'': case '"': case '`': case '~': case '|':
        return true;
    default:
        return false;
    }
}

bool isWhiteSpace(QChar c)
{
    return c.isSpace();
}

} // namespace

LineWalker::LineWalker(const QTextDocument* document, int position)
    : m_block(document->findBlock(position))
    , m_text(m_block.text())
    , m_index(position - m_block.position())
{
}

void LineWalker::hopForward()
{
    // Loops so that an empty piece between two cuts is passed as well.
    while (m_index == m_text.size() && LongLines::continuesLine(m_block.next())) {
        m_block = m_block.next();
        m_text = m_block.text();
        m_index = 0;
    }
}

void LineWalker::hopBack()
{
    while (m_index == 0 && LongLines::continuesLine(m_block)) {
        m_block = m_block.previous();
        m_text = m_block.text();
        m_index = int(m_text.size());
    }
}

bool LineWalker::atLineStart()
{
    hopBack();
    return m_index == 0;
}

bool LineWalker::atLineEnd()
{
    hopForward();
    return m_index == m_text.size();
}

QChar LineWalker::before()
{
    hopBack();
    return m_text.at(m_index - 1);
}

QChar LineWalker::after()
{
    hopForward();
    return m_text.at(m_index);
}

void LineWalker::forward()
{
    hopForward();
    ++m_index;
}

void LineWalker::backward()
{
    hopBack();
    --m_index;
}

int LineWalker::position()
{
    // If the document's first block holds 4096 characters and a cut follows, this gives 4097 there
    // and positionBeforeCut() gives 4096.
    hopForward();
    return m_block.position() + m_index;
}

int LineWalker::positionBeforeCut()
{
    hopBack();
    return m_block.position() + m_index;
}

bool LineWalker::nextWord()
{
    // From the start of "foo, bar" this stops at 3, before the comma; from 3 it takes comma and
    // blank, to 5.
    if (!endOfWord())
        return false;
    while (!atLineEnd() && isWhiteSpace(after()))
        forward();
    return true;
}

bool LineWalker::previousWord()
{
    if (atLineStart())
        return false;
    while (!atLineStart() && isWhiteSpace(before()))
        backward();
    if (!atLineStart() && isWordSeparator(before())) {
        backward();
        while (!atLineStart() && isWordSeparator(before()))
            backward();
    } else {
        while (!atLineStart() && !isWhiteSpace(before()) && !isWordSeparator(before()))
            backward();
    }
    return true;
}

bool LineWalker::startOfWord()
{
    if (atLineStart())
        return true;
    if (atLineEnd()) {
        // Already at the start of a word, as the toolkit sees it.
        if (isWhiteSpace(before()) || isWordSeparator(before()))
            return false;
    } else {
        // previousWord() looks at the character before the walker, so the one after it is stepped
        // over first: in "ab cd", 3 becomes 4 and comes back to 3.
        forward();
    }
    return previousWord();
}

bool LineWalker::endOfWord()
{
    if (atLineEnd())
        return false;
    if (isWordSeparator(after())) {
        forward();
        while (!atLineEnd() && isWordSeparator(after()))
            forward();
    } else {
        // On a blank this does not move, yet the result is true, so nextWord() goes on to skip the
        // blanks.
        while (!atLineEnd() && !isWhiteSpace(after()) && !isWordSeparator(after()))
            forward();
    }
    return true;
}

// To the start of each block, and on to the block before it, until the line's own start.
void LineWalker::toLineStart()
{
    while (!atLineStart()) {
        m_index = 0;
    }
}

void LineWalker::toLineEnd()
{
    while (!atLineEnd()) {
        m_index = int(m_text.size());
    }
}
