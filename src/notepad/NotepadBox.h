#pragma once

#include <QPlainTextEdit>

// The notepad's text box. What it copies, cuts or drags by its own means (its
// context menu, Ctrl+Ins, Shift+Del, a drag) is the text as it stands, without
// the block separators that hold a long line in short blocks.
class NotepadBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override;
};
