#pragma once

#include <QByteArray>
#include <QString>

// The notepad's file format and how line breaks pass between its files, its
// text box and the clipboard. A file holds one byte per character in
// Windows-1252 and breaks its lines with CR LF; the text box keeps each line as
// a paragraph of its own; plain text has "\n".
namespace NotepadText {

// The text of a file's bytes for the text box: CR LF becomes "\n", and so does
// a lone CR, which the box would make a line break of in any case.
QString fromFile(const QByteArray& bytes);

// The box's own text (paragraphs and line separators) as plain text.
QString plain(const QString& boxText);

// The bytes of the box's text for a file, every line break as CR LF.
// Characters that Windows-1252 cannot hold are written as "?", one for each;
// unstorable counts them.
QByteArray toFile(const QString& boxText, qsizetype* unstorable);

} // namespace NotepadText
