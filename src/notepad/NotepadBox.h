#pragma once

#include "notepad/LongLines.h"
#include "notepad/UndoSteps.h"

#include <QBasicTimer>
#include <QPlainTextEdit>
#include <QPoint>

// The notepad's text box. A long line is held in several blocks (the cuts
// between them are LongLines'), and the box acts on a line as the toolkit's
// box acts on a line held in one block: characters, words and lines reach
// across the cuts for every key and click, and what it copies, cuts or drags
// is the text without them.
class NotepadBox : public QPlainTextEdit {
public:
    explicit NotepadBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool editAcrossCuts(QKeyEvent* event);
    void moveAcrossCuts(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode);
    void deleteAcrossCuts(bool backward, bool word);
    void deleteToLineEnd();
    void keyDone();
    void offerSelection();
    void selectInView(const QTextCursor& cursor);
    void insertBesideTextBefore();
    QTextCursor cursorAt(const QPoint& point) const;
    bool selectionNearCut() const;
    void breakLineOverSelection();
    bool continuesDeletion(bool backward, bool retyped) const;
    void noteDeletion(bool lineBreak, bool keptApart);

    UndoSteps m_undoSteps;
    LongLines m_longLines;

    // The last Backspace or Delete: whether it took a line break, whether
    // an edit of ours keeps the toolkit from merging the next one into it (the
    // blocks edited after it, or a retyped character taken), where the cursor
    // was left, and the steps of undo then.
    struct Deletion {
        bool lineBreak = false;
        bool keptApart = false;
        int position = -1;
        int steps = -1;
    } m_lastDeletion;

    // Where the last double click was, for the triple click that may follow
    // until the timer runs out, as the toolkit's box times it.
    QBasicTimer m_tripleClickTimer;
    QPoint m_doubleClickPoint;
};
