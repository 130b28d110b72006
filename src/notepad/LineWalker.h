#pragma once

#include <QString>
#include <QTextBlock>

class QTextDocument;

// Walks one line of the notepad character by character, across the cuts that
// hold it in several blocks, and finds the edges of words in it as the
// toolkit's text box finds them in a line that is one block. So a cut is no
// edge of a word or a line to the notepad's keys and clicks.
class LineWalker {
public:
    LineWalker(const QTextDocument* document, int position);

    // Where the walker stands: at a cut, the start of the block after it, where
    // the box shows the cursor, or the end of the block before it.
    int position();
    int positionBeforeCut();

    // The toolkit's word moves and word edges; false where the toolkit's own
    // move leaves the line or does not move.
    bool nextWord();
    bool previousWord();
    bool startOfWord();
    bool endOfWord();

    void toLineStart();
    void toLineEnd();

private:
    bool atLineStart();
    bool atLineEnd();
    // The characters before and after the walker; only within the line.
    QChar before();
    QChar after();
    void forward();
    void backward();
    void hopForward();
    void hopBack();

    QTextBlock m_block;
    QString m_text;
    int m_index;
};
