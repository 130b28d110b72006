/*
 * Appends one action per path to a menu and keeps the captions, unescaped, in a list whose indexes
 * match the entries', so that a triggered action can report its index through chosen.
 */
#include "notepad/RecentFiles.h"

#include <QAction>
#include <QMenu>

namespace {

QString entryName(int index)
{
    return QStringLiteral("mnuFileArray(%1)").arg(index);
}

} // namespace

RecentFiles::RecentFiles(QMenu* fileMenu)
    : m_menu(fileMenu)
    , m_separator(fileMenu->addSeparator())
    , m_captions{QStringLiteral("-")}
{
    m_separator->setObjectName(entryName(0));
    m_separator->setVisible(false);
}

void RecentFiles::showSeparator()
{
    m_separator->setVisible(true);
}

QString RecentFiles::caption(int index) const
{
    return m_captions.at(index);
}

void RecentFiles::create(int index, const QString& path)
{
    // The list starts with "-" at 0, so the first path must come as 1; a skipped index would leave
    // caption() reading another entry's path.
    Q_ASSERT(index == m_captions.size());
    // The menu would make "&" an access key marker: "&&" shows it as it is.
    QAction* entry = m_menu->addAction(QString(path).replace(u'&', QLatin1String("&&")));
    entry->setObjectName(entryName(index));
    m_captions.append(path);
    connect(entry, &QAction::triggered, this, [this, index] { emit chosen(index); });
}
