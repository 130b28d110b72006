#pragma once

#include <QByteArray>
#include <QString>

// A whole copy of a file's old text, kept while the file is written over in
// place, so that a save cut short at any moment leaves the old text whole
// where the user finds it: beside the file as "name~" where its folder
// allows, otherwise in the program's folder of the user's cache. A copy
// appears under its name only once it is complete and synced, and never
// takes the place of a file that stands there already.
class BackupCopy {
public:
    BackupCopy() = default;
    BackupCopy(const BackupCopy&) = delete;
    BackupCopy& operator=(const BackupCopy&) = delete;
    // The copy itself stays unless it was removed.
    ~BackupCopy();

    // Copies the whole of the open file at path; false when no copy could be kept.
    bool make(const QString& path, int handle);
    // Writes the old text back over the open file; false when it could not.
    bool restore(int handle) const;
    // Takes the copy away, once the file holds a text that is safe.
    void remove();

    // The folder of the user's cache that takes the copies its file's own
    // folder cannot.
    static QString cacheFolder();

private:
    bool makeIn(const QString& folder, const QString& fileName, bool shorten, int handle);

    int m_handle = -1;
    QByteArray m_path;
};
