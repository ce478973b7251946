#include "ui/editing/designhistory.h"

#include <QAction>
#include <QUndoCommand>

namespace {

// One step: the design before and after it.
class DesignStep : public QUndoCommand
{
public:
    DesignStep(const QString& name, Design before, Design after, DesignHistory::Restore restore)
        : QUndoCommand(name), m_before(std::move(before)), m_after(std::move(after)), m_restore(std::move(restore))
    {
    }

    void undo() override { m_restore(m_before); }

    void redo() override
    {
        // The push itself: the window shows the change already.
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        m_restore(m_after);
    }

private:
    Design m_before;
    Design m_after;
    DesignHistory::Restore m_restore;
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
    m_pending = false;
    m_pendingsource = nullptr;
    const bool changes = m_design != m_pendingbefore;
    if (changes)
        push(m_pendingname, m_pendingbefore);
    else
        Q_EMIT changed();
    m_pendingbefore = Design();
    return changes;
}

void DesignHistory::push(const QString& name, const Design& before)
{
    m_stack.push(new DesignStep(name, before, m_design, m_restore));
}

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
    m_pending = false;
    m_pendingsource = nullptr;
    m_pendingbefore = Design();
    m_stack.clear();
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
