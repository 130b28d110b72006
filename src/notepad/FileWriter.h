#pragma once

#include <QByteArray>
#include <QString>

// Writes a notepad file whole, so that a write that fails leaves the file that
// was there as it was, and an existing file stays the same file.
namespace FileWriter {

// False when the file could not be written; only a regular file, or a new
// one, is ever written.
bool writeWhole(const QString& path, const QByteArray& content);

} // namespace FileWriter
