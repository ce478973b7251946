#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

// Watches the boxes the user types into. Reports a box that the focus leaves
// for another control of the window (not for a menu, a list that drops down
// or another window), and hands the Undo and Redo keys to the window's Edit
// menu instead of a box's own undo of its typing: the window's history takes
// the typing back as one step, and there is only one history to think of.
class EditBoxWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches the box and, for a combo box, its line edit as well.
    void watch(QWidget* box);
    // The keys of Undo and Redo, which a box leaves to the window.
    void handToWindow(const QList<QKeySequence>& keys) { m_windowKeys = keys; }

Q_SIGNALS:
    void left(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> m_windowKeys;
};
