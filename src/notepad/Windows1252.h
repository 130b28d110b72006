#pragma once

#include <QByteArray>
#include <QString>

// The single-byte code page of the notepad's files. Every byte reads as one
// character; the five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) read as the control characters of the same value, so that any
// file read and written again comes back byte for byte.
namespace Windows1252 {

QString decode(const QByteArray& bytes);

// Characters the code page cannot hold are written as "?", one per character;
// unstorable counts them.
QByteArray encode(const QString& text, qsizetype* unstorable = nullptr);

} // namespace Windows1252
