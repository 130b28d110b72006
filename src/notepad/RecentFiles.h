#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

// The recent-files entries at the end of the File menu (mnuFileArray). Entry 0
// is a separator, hidden until it is shown; entries 1 and up are created one
// per path, each at the end of the menu.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    explicit RecentFiles(QMenu* fileMenu);

    void showSeparator();
    // The caption of an entry: "-" for the separator, otherwise its path
    // exactly as it was given, whatever the menu shows of it.
    QString caption(int index) const;
    // Creates the entry of this index, the next one after the last.
    void create(int index, const QString& path);

signals:
    void chosen(int index);

private:
    QMenu* m_menu;
    QAction* m_separator;
    QStringList m_captions;
};
