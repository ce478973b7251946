#include "ui/document/recentfiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

#include "files/settingsstore.h"

namespace {

const QString recentKey = QStringLiteral("recentFiles");

// The longest path the system takes, in bytes; a longer entry cannot name a
// file and only stretches the menu.
constexpr qsizetype longestpath = 4096;

// So many average characters of a path show in the menu; a longer one loses
// its middle, so that both its start and its file name stay.
constexpr int shownchars = 80;

} // namespace

RecentFiles::RecentFiles(QMenu* menu, QObject* parent) : QObject(parent), m_menu(menu)
{
    // A fixed set of items, only relabelled: the item being chosen may be the
    // one whose list changes.
    for (int number = 1; number <= limit; ++number) {
        QAction* item = m_menu->addAction(QString());
        item->setObjectName(QStringLiteral("recentfile%1").arg(number));
        item->setMenuRole(QAction::NoRole);
        connect(item, &QAction::triggered, this, [this, item] { Q_EMIT chosen(item->data().toString()); });
        m_items.push_back(item);
    }
    m_menu->addSeparator();
    //: File > Open Recent > Clear: empties the list of recent designs
    m_clearItem = m_menu->addAction(tr("&Clear"));
    m_clearItem->setObjectName(QStringLiteral("clearrecent"));
    m_clearItem->setMenuRole(QAction::NoRole);
    connect(m_clearItem, &QAction::triggered, this, &RecentFiles::clear);
    fillMenu();
}

QStringList RecentFiles::paths() const
{
    QStringList paths = SettingsStore::value(recentKey).toStringList();
    paths.removeAll(QString());
    paths.removeIf([](const QString& path) { return QFile::encodeName(path).size() > longestpath; });
    paths.removeDuplicates();
    return paths.mid(0, limit);
}

void RecentFiles::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, limit));
}

void RecentFiles::remove(const QString& path)
{
    QStringList list = paths();
    list.removeAll(path);
    store(list);
}

void RecentFiles::clear()
{
    store({});
}

void RecentFiles::store(const QStringList& paths)
{
    if (paths.isEmpty())
        SettingsStore::remove(recentKey);
    else
        SettingsStore::setValue(recentKey, paths);
    fillMenu();
}

void RecentFiles::fillMenu()
{
    const QStringList list = paths();
    for (int k = 0; k < limit; ++k) {
        QAction* item = m_items[std::size_t(k)];
        const bool used = k < list.size();
        item->setVisible(used);
        item->setData(used ? list[k] : QString());
        // The number is the access key; an "&" of the path is shown as it is.
        const QFontMetrics metrics = m_menu->fontMetrics();
        QString shown = used ? metrics.elidedText(QDir::toNativeSeparators(list[k]), Qt::ElideMiddle,
                                                  metrics.averageCharWidth() * shownchars)
                             : QString();
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        item->setText(QStringLiteral("&%1 %2").arg(k + 1).arg(shown));
    }
    m_clearItem->setEnabled(!list.isEmpty());
    m_menu->menuAction()->setEnabled(!list.isEmpty());
}
