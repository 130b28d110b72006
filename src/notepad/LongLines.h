#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;

// Keeps every block of the notepad's text box short, so that the box lays out
// whatever it holds in moments: the box lays out a block whole, and a long
// word in a long block takes it a time growing with the square of its length.
// A line longer than a block may hold goes on in the next block; the
// separator between the two is marked as no line break of the text.
class LongLines : public QObject {
    Q_OBJECT

public:
    // The longest block the box is given.
    static constexpr int MaxBlockLength = 4096;

    explicit LongLines(QPlainTextEdit* txtEdit);

    // The box's text, or its selection, as the box's own text has it (a
    // paragraph separator for each line break), less the marked separators.
    static QString text(const QTextDocument* document);
    static QString selectedText(const QTextCursor& cursor);

private:
    static QString text(const QTextDocument* document, int from, int to);
    void contentsChange(int position, int charsRemoved, int charsAdded);

    QTextDocument* m_document;
};
