#pragma once

#include <QByteArray>
#include <QString>

// How line breaks pass between the notepad's files, its text box and the
// clipboard. A file breaks its lines with CR LF; the text box keeps each line
// as a paragraph of its own; plain text has "\n".
namespace NotepadText {

// The text of a file's bytes for the text box: CR LF becomes "\n", and so does
// a lone CR, which the box would make a line break of in any case.
QString fromFile(const QByteArray& bytes);

// The box's own text (paragraphs and line separators) as plain text.
QString plain(const QString& boxText);

// The bytes of the box's text for a file, every line break as CR LF.
// unstorable counts the characters written as "?".
QByteArray toFile(const QString& boxText, qsizetype* unstorable);

} // namespace NotepadText
