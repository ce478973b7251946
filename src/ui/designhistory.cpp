/*
 * Keeps undo and redo for one design as a stack of differences, not whole copies. Changes enter
 * either through apply(), one step each, or through edit(), which gathers successive changes from
 * one source into a pending step until commitedit() closes it. Undo, redo and apply() first settle
 * and commit that pending step, so the stack always matches the design they work on. The changed()
 * signal tells the menu actions to refresh.
 */
#include "ui/designhistory.h"

#include <QAction>
#include <QUndoCommand>

#include <algorithm>

#include "model/designchange.h"

namespace {

// One step: what it changed in the design. Undo and redo find the design as
// the step left it or as it was before, since every change to it is a step.
class DesignStep : public QUndoCommand
{
public:
    // The design and the restore callback are held by reference, so both must outlive the step;
    // push() passes the history's own members.
    DesignStep(const QString& name, DesignChange change, Design& design, const DesignHistory::Restore& restore)
        : QUndoCommand(name), m_change(std::move(change)), m_design(design), m_restore(restore)
    {
    }

    void undo() override
    {
        if (revertChange(m_design, m_change))
            m_restore(m_design);
    }

    void redo() override
    {
        // The push itself: the window shows the change already.
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        if (applyChange(m_design, m_change))
            m_restore(m_design);
    }

    // Text is counted by its capacity, not its length, since that is what is allocated: room for
    // 10 characters adds 20 bytes.
    qint64 bytes() const
    {
        return qint64(sizeof(*this)) + changeBytes(m_change) + text().capacity() * qint64(sizeof(QChar));
    }

private:
    DesignChange m_change;
    Design& m_design;
    const DesignHistory::Restore& m_restore;
    // True until the redo() that QUndoStack::push() calls itself; later calls really apply the
    // change.
    bool m_pushed = true;
};

} // namespace

DesignHistory::DesignHistory(Design& design, Restore restore, QObject* parent)
    : QObject(parent), m_design(design), m_restore(std::move(restore))
{
    connect(&m_stack, &QUndoStack::indexChanged, this, &DesignHistory::changed);
}

DesignHistory::~DesignHistory()
{
    // The stack goes with its commands; nothing is restored on the way.
    m_stack.disconnect(this);
}

bool DesignHistory::apply(const QString& name, const std::function<void(Design&)>& change)
{
    // The pending edit is closed before the copy is taken, so that typing becomes its own step and
    // is not mixed into this one.
    settle();
    commitedit();
    const Design before = m_design;
    change(m_design);
    if (m_design == before)
        return false;
    push(name, before);
    return true;
}

void DesignHistory::edit(const QString& name, const QObject* source, const std::function<void(Design&)>& change)
{
    // A run of calls from one source keeps the name and the design copy of its first call, so
    // three keystrokes in one box undo together. A different source closes the run first.
    if (!m_pending || m_pendingsource != source) {
        commitedit();
        m_pending = true;
        m_pendingname = name;
        m_pendingsource = source;
        m_pendingbefore = m_design;
    }
    change(m_design);
    Q_EMIT changed();
}

bool DesignHistory::commitedit()
{
    if (!m_pending)
        return false;
    // Cleared before the push, whose signal makes listeners ask canundo() and undotext(); they
    // must no longer see the typing as pending.
    m_pending = false;
    m_pendingsource = nullptr;
    const bool changes = m_design != m_pendingbefore;
    if (changes)
        push(m_pendingname, m_pendingbefore);
    else
        Q_EMIT changed();
    // Drops the copy only now, since push() reads it by reference.
    m_pendingbefore = Design();
    return changes;
}

void DesignHistory::push(const QString& name, const Design& before)
{
    m_stack.push(new DesignStep(name, diffDesigns(before, m_design), m_design, m_restore));
}

void DesignHistory::setUndoLimit(int steps)
{
    // QUndoStack accepts a new limit only while empty, so otherwise it waits for clear(). Zero,
    // also used for negative values, means no limit.
    m_limit = std::max(steps, 0);
    if (m_stack.count() == 0)
        m_stack.setUndoLimit(m_limit);
}

qint64 DesignHistory::storedBytes() const
{
    qint64 bytes = 0;
    // The cast holds because push() puts nothing but DesignStep objects on the stack.
    for (int i = 0; i < m_stack.count(); ++i)
        bytes += static_cast<const DesignStep*>(m_stack.command(i))->bytes();
    return bytes;
}

// Runs the hook while the edit is still open, so an edit() it makes for the same source joins the
// pending step.
void DesignHistory::settle()
{
    if (m_pending && m_beforecommit)
        m_beforecommit();
}

void DesignHistory::undo()
{
    // Typing not yet committed is the newest step.
    settle();
    commitedit();
    m_stack.undo();
}

void DesignHistory::redo()
{
    settle();
    if (commitedit())
        return; // the typing was the newest step: nothing is left to redo
    m_stack.redo();
}

bool DesignHistory::typed() const
{
    return m_pending && m_design != m_pendingbefore;
}

bool DesignHistory::canundo() const
{
    return typed() || m_stack.canUndo();
}

bool DesignHistory::canredo() const
{
    // Typing that changed the design starts a new branch of the history.
    return !typed() && m_stack.canRedo();
}

QString DesignHistory::undotext() const
{
    if (typed())
        return m_pendingname;
    return m_stack.canUndo() ? m_stack.undoText() : QString();
}

QString DesignHistory::redotext() const
{
    return canredo() ? m_stack.redoText() : QString();
}

void DesignHistory::clear()
{
    // Pending typing is forgotten without becoming a step, and the design itself is left as it is.
    m_pending = false;
    m_pendingsource = nullptr;
    m_pendingbefore = Design();
    m_stack.clear();
    m_stack.setUndoLimit(m_limit);
    Q_EMIT changed();
}

namespace {

QAction* historyaction(DesignHistory* history, QObject* parent, const QString& verb,
                       bool (DesignHistory::*can)() const, QString (DesignHistory::*text)() const,
                       void (DesignHistory::*run)())
{
    auto* action = new QAction(verb, parent);
    const auto update = [history, action, verb, can, text] {
        const QString step = (history->*text)();
        action->setText(step.isEmpty() ? verb : verb + QLatin1Char(' ') + step);
        action->setEnabled((history->*can)());
    };
    // With the action as context, the connection ends when the action is destroyed. A step named
    // "Cut" makes the text "&Undo Cut".
    QObject::connect(history, &DesignHistory::changed, action, update);
    QObject::connect(action, &QAction::triggered, history, run);
    update();
    return action;
}

} // namespace

QAction* DesignHistory::createundoaction(QObject* parent)
{
    return historyaction(this, parent, QStringLiteral("&Undo"), &DesignHistory::canundo, &DesignHistory::undotext,
                         &DesignHistory::undo);
}

QAction* DesignHistory::createredoaction(QObject* parent)
{
    return historyaction(this, parent, QStringLiteral("&Redo"), &DesignHistory::canredo, &DesignHistory::redotext,
                         &DesignHistory::redo);
}
