#pragma once

#include <QHash>
#include <QSet>
#include <QTextCursor>

class QPlainTextEdit;

// The notepad's undo and redo, step by step as a user made them. Where the
// toolkit could not merge an edit into the step before it, as its plain box
// would have (an edit beside a cut, a re-cut of its own), that step is joined
// to the one before: one press of Undo takes back both, and Redo redoes both,
// and the cursor lands where the plain box would put it.
//
// Steps are known by the toolkit's count of undo commands where they start or
// end.
class UndoSteps {
public:
    // What a joined step is: an edit of the blocks alone, which leaves the
    // cursor where the step before left it, or more of the user's own edit.
    enum class Join { Blocks, Continuation };

    explicit UndoSteps(QPlainTextEdit* box);

    // The step that starts at this count goes with the step before it.
    void joinStep(int start, Join join);
    // The blocks were edited after the user's edit of the newest step; a redo
    // of it leaves the cursor at this position.
    void blocksEdited(int cursorPosition);
    // How many times the blocks were edited so far.
    int blockEdits() const { return m_blockEdits; }
    // The character from start to end was put in again after an edit of the
    // blocks; the toolkit merges no deletion of it with a deletion beside it.
    void retyped(int start, int end);
    // True when Backspace or Delete at this position takes that character.
    bool takesRetyped(int position, bool backward) const;
    // The step that starts at this count pastes at the start of a block.
    void pastedAtBlockStart(int start);

    // True while a key makes an edit that the toolkit keeps as one command
    // outside any edit block (typing, Backspace and Delete without selection),
    // after which an edit of the blocks is a step of its own.
    bool singleEdit() const { return m_singleEdit; }
    void setSingleEdit(bool single) { m_singleEdit = single; }

    void undo();
    void redo();
    // True while an undo or a redo brings back text as it was.
    bool replaying() const { return m_replaying; }

    // A new edit replaces the steps that were undone and not redone, and
    // changes the newest step.
    void edited();

    int count() const;

private:
    void afterBlockStartPaste();

    QPlainTextEdit* m_box;
    QHash<int, Join> m_joined;
    QHash<int, int> m_redoCursors;
    QSet<int> m_blockStartPastes;
    // The commands left after the last undo or redo, until the next new edit.
    int m_left;
    bool m_replaying = false;
    bool m_singleEdit = false;
    int m_blockEdits = 0;
    // Where the retyped character lies, followed through later edits.
    QTextCursor m_retypedStart;
    QTextCursor m_retypedEnd;
};
