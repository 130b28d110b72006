#include "notepad/FileWriter.h"

#include "notepad/BackupCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes over the file itself, which keeps its links, owner and permissions.
// A whole copy of the old text is kept first and dropped only once the new
// text is synced; a file that no copy can be kept of is not written. The part
// beyond the old length goes first, so that a full disk or a size limit stops
// the save before any old byte is touched; a write that fails puts the old
// text back from the copy.
bool writeInPlace(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    BackupCopy backup;
    if (!backup.make(path, file.handle()))
        return false;
    const qint64 oldSize = file.size();
    const qint64 newSize = content.size();
    const qint64 overlap = qMin(oldSize, newSize);
    const qint64 tail = newSize - overlap;
    const bool written = (tail == 0 || (file.seek(oldSize) && file.write(content.constData() + oldSize, tail) == tail))
        && file.seek(0) && file.write(content.constData(), overlap) == overlap && file.resize(newSize)
        && ::fsync(file.handle()) == 0;
    // A copy that could not be written back stays for the user.
    if (written || backup.restore(file.handle()))
        backup.remove();
    return written;
}

// Creates the file and writes it; a write that fails takes the file away again.
bool writeNew(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(content) == content.size() && ::fsync(file.handle()) == 0)
        return true;
    file.remove();
    return false;
}

// QSaveFile names its temporary file after the file, seven bytes longer; a
// name near the longest its folder allows leaves no room for that.
bool leavesRoomForTemporaryName(const QString& path)
{
    // A symbolic link is written through to its target, which names the temporary file.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QFileInfo info(target.isEmpty() ? path : target);
    const long longest = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    return longest < 0 || QFile::encodeName(info.fileName()).size() + 7 <= longest;
}

// Gives the new file the owner, group and mode of the one it replaces, where
// this user may. QSaveFile's own copy of the permissions adds this user's
// rights, so that a read-only file saved by root would become writable; the
// mode goes last, as a change of owner clears the set-id bits.
bool keepOwnerAndMode(int handle, const struct stat& old)
{
    struct stat made {};
    if (::fstat(handle, &made) != 0)
        return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(handle, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(handle, old.st_mode & 07777) == 0;
}

} // namespace

namespace FileWriter {

bool writeWhole(const QString& path, const QByteArray& content)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::stat(name.constData(), &old) == 0;
    if (exists) {
        // A device, a pipe, a socket or a folder is never replaced, and a
        // file that may not be written stays, even where its folder would let
        // it be replaced.
        if (!S_ISREG(old.st_mode) || ::access(name.constData(), W_OK) != 0)
            return false;
        // A new file would leave the old text under the file's other names.
        if (old.st_nlink > 1)
            return writeInPlace(path, content);
    }
    // A new file beside the old one replaces it only once it is complete.
    QSaveFile file(path);
    if (!leavesRoomForTemporaryName(path) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // No temporary file can be made beside it: a folder this user may not
        // write to, or a name too long to take the temporary file's ending.
        return exists ? writeInPlace(path, content) : writeNew(path, content);
    }
    if (exists && !keepOwnerAndMode(file.handle(), old)) {
        file.cancelWriting();
        return writeInPlace(path, content);
    }
    // A write cut short (a full disk) reports fewer bytes and no error; the
    // new file is then dropped with the QSaveFile.
    return file.write(content) == content.size() && file.commit();
}

} // namespace FileWriter
