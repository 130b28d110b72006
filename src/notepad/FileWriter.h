#pragma once

#include <QByteArray>
#include <QString>

// Writes a notepad file whole, so that a write that fails leaves the file that
// was there as it was, an existing file stays the same file, and a save cut
// short at any moment leaves the old text or the new whole.
namespace FileWriter {

// False when the file could not be written; only a regular file, or a new
// one, is ever written.
bool writeWhole(const QString& path, const QByteArray& content);

} // namespace FileWriter
