#pragma once

#include <QHash>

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
    // Where a redo of the newest step leaves the cursor.
    void keepRedoCursor(int position);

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
    QPlainTextEdit* m_box;
    QHash<int, Join> m_joined;
    QHash<int, int> m_redoCursors;
    // The commands left after the last undo or redo, until the next new edit.
    int m_left;
    bool m_replaying = false;
    bool m_singleEdit = false;
};
