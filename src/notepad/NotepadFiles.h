#pragma once

#include "notepad/RecentFiles.h"

#include <QObject>
#include <QString>

class Form;
class QMenu;
class QPlainTextEdit;

// The notepad's file routines and their state: the name last chosen, the
// recent-files list, and the record of the file the notepad shows, which lives
// in the workbench's caption.
class NotepadFiles : public QObject {
    Q_OBJECT

public:
    NotepadFiles(Form& workbench, QPlainTextEdit* txtEdit, QMenu* fileMenu);

    // The caption that records the notepad showing this name.
    static QString captionFor(const QString& name);

    QString CurrentFileName() const { return m_currentFileName; }
    void setCurrentFileName(const QString& name) { m_currentFileName = name; }
    qint16 RecentFileCount() const { return m_recentFileCount; }
    RecentFiles& recentFiles() { return m_recentFiles; }

    // Reads the file into the notepad unless the caption names it already.
    void OpenFile(QString path);
    // Writes the notepad's text and a closing CR LF to the file.
    void SaveFileAs(QString path);
    void AddRecentFile(const QString& path);

private:
    Form& m_workbench;
    QPlainTextEdit* m_txtEdit;
    QString m_currentFileName;
    qint16 m_recentFileCount = 0;
    RecentFiles m_recentFiles;
};
