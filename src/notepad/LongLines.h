#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTextBlock;
class QTextCursor;
class QTextDocument;
class UndoSteps;

// Keeps every block of the notepad's text box short, so that the box lays out
// whatever it holds in moments: the box lays out a block whole, and a long
// word in a long block takes it a time growing with the square of its length.
// A line longer than a block may hold goes on in the next block; the
// separator between the two (a cut) is marked as no line break of the text.
//
// A block is cut only once it is longer than MaxBlockLength, into pieces of
// CutLength, so that typing in a line that was cut re-cuts it once in
// thousands of keys: each cut is an edit of its own, which the toolkit would
// not merge into one undo step with the keys around it.
class LongLines : public QObject {
    Q_OBJECT

public:
    // The longest block the box is given, and the length a long line is cut to.
    static constexpr int MaxBlockLength = 8192;
    static constexpr int CutLength = 4096;

    // The box's steps of undo learn which edits of its own stand alone.
    LongLines(QPlainTextEdit* box, UndoSteps* undoSteps);

    // True when the separator before this block is a cut, not a line break.
    static bool continuesLine(const QTextBlock& block);

    // The box's text, or its selection, as the box's own text has it (a
    // paragraph separator for each line break), less the cuts. A selection
    // takes a time in proportion to its own length.
    static QString text(const QTextDocument* document);
    static QString selectedText(const QTextCursor& cursor);

private:
    void contentsChange(int position, int charsRemoved, int charsAdded);
    static int retype(const QTextCursor& end);

    QPlainTextEdit* m_box;
    QTextDocument* m_document;
    UndoSteps* m_undoSteps;
};
