#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

class QAction;
class QMenu;

// File > Open Recent: the designs last opened or saved, newest first, kept
// in the user's settings, and the submenu that offers them.
class RecentFiles : public QObject
{
    Q_OBJECT

public:
    static constexpr int limit = 8;

    // Fills `menu` now and after every change to the list.
    explicit RecentFiles(QMenu* menu, QObject* parent = nullptr);

    QStringList paths() const;     // absolute paths, newest first
    void add(const QString& path); // opened or saved: to the top
    void remove(const QString& path);
    void clear();

Q_SIGNALS:
    void chosen(const QString& path);

private:
    void store(const QStringList& paths);
    void fillMenu();

    QMenu* m_menu;
    std::vector<QAction*> m_items; // one per place of the list
    QAction* m_clearItem = nullptr;
};
