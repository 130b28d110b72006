#include "notepad/NotepadBox.h"

#include "notepad/LongLines.h"
#include "notepad/NotepadText.h"

#include <QMimeData>

QMimeData* NotepadBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(NotepadText::plain(LongLines::selectedText(textCursor())));
    return data;
}
