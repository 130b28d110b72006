#include "notepad/BackupCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy never replaces a file that stands under its name: after "name~"
// come the numbered "name.~1~" to "name.~99~".
constexpr int LastNumber = 99;
constexpr qsizetype LongestEnding = 5;

QByteArray ending(int number)
{
    return number == 0 ? QByteArray("~") : ".~" + QByteArray::number(number) + '~';
}

// Copies the whole of one open file into another from its start.
bool copyAll(int from, int to)
{
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), size_t(buffer.size()), offset);
        if (got == 0)
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        for (ssize_t put = 0; put < got;) {
            const ssize_t done = ::pwrite(to, buffer.constData() + put, size_t(got - put), offset + put);
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return false;
            put += done;
        }
        offset += got;
    }
}

// Makes a name just linked in the folder last through a crash of the machine.
bool syncFolder(const QByteArray& folder)
{
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

// The file's name cut at a character so that every ending fits the room a
// folder has for a name.
QString shortened(QString name, qsizetype room)
{
    while (!name.isEmpty() && QFile::encodeName(name).size() + LongestEnding > room) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name;
}

} // namespace

BackupCopy::~BackupCopy()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

QString BackupCopy::cacheFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/orvalis");
}

bool BackupCopy::make(const QString& path, int handle)
{
    // A symbolic link is written through to its target, beside which the copy goes.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QFileInfo file(target.isEmpty() ? path : target);
    if (makeIn(file.absolutePath(), file.fileName(), false, handle))
        return true;
    const QString cache = cacheFolder();
    return !cache.isEmpty() && QDir().mkpath(cache) && makeIn(cache, file.fileName(), true, handle);
}

// The copy is written to an unnamed file of the folder and linked under its
// name once synced, so that a save cut short while copying leaves nothing.
bool BackupCopy::makeIn(const QString& folder, const QString& fileName, bool shorten, int handle)
{
    const QByteArray folderName = QFile::encodeName(folder);
    const long longest = ::pathconf(folderName.constData(), _PC_NAME_MAX);
    const qsizetype room = longest < 0 ? 255 : longest;
    const QByteArray base = QFile::encodeName(shorten ? shortened(fileName, room) : fileName);
    if (base.isEmpty() || base.size() + 1 > room)
        return false;
    const int copy = ::open(folderName.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (copy < 0)
        return false;
    if (copyAll(handle, copy) && ::fsync(copy) == 0) {
        const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(copy);
        for (int number = 0; number <= LastNumber; ++number) {
            const QByteArray name = base + ending(number);
            if (name.size() > room)
                break;
            const QByteArray linked = folderName + '/' + name;
            if (::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, linked.constData(), AT_SYMLINK_FOLLOW) == 0) {
                if (syncFolder(folderName)) {
                    m_handle = copy;
                    m_path = linked;
                    return true;
                }
                ::unlink(linked.constData());
                break;
            }
            if (errno != EEXIST)
                break;
        }
    }
    ::close(copy);
    return false;
}

bool BackupCopy::restore(int handle) const
{
    struct stat copy {};
    return ::fstat(m_handle, &copy) == 0 && copyAll(m_handle, handle) && ::ftruncate(handle, copy.st_size) == 0
        && ::fsync(handle) == 0;
}

void BackupCopy::remove()
{
    ::unlink(m_path.constData());
    ::close(m_handle);
    m_handle = -1;
    m_path.clear();
}
