#include "ui/editing/designhistory.h"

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
    DesignStep(const QString& name, DesignChange change, Design& design, const DesignHistory::Restore& restore)
        : QUndoCommand(name), m_change(std::move(change)), m_design(design), m_restore(restore)
    {}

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

    qint64 bytes() const
    {
        return qint64(sizeof(*this)) + changeBytes(m_change) + text().capacity() * qint64(sizeof(QChar));
    }

private:
    DesignChange m_change;
    Design& m_design;
    const DesignHistory::Restore& m_restore;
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
    commitEdit();
    const Design before = m_design;
    change(m_design);
    if (m_design == before)
        return false;
    push(name, before);
    return true;
}

void DesignHistory::edit(const QString& name, const QObject* source, const std::function<void(Design&)>& change)
{
    if (!m_pending || m_pendingSource != source) {
        commitEdit();
        m_pending = true;
        m_pendingName = name;
        m_pendingSource = source;
        m_pendingBefore = m_design;
    }
    change(m_design);
    Q_EMIT changed();
}

bool DesignHistory::commitEdit()
{
    if (!m_pending)
        return false;
    m_pending = false;
    m_pendingSource = nullptr;
    const bool changes = m_design != m_pendingBefore;
    if (changes)
        push(m_pendingName, m_pendingBefore);
    else
        Q_EMIT changed();
    m_pendingBefore = Design();
    return changes;
}

void DesignHistory::push(const QString& name, const Design& before)
{
    m_stack.push(new DesignStep(name, diffDesigns(before, m_design), m_design, m_restore));
}

void DesignHistory::setUndoLimit(int steps)
{
    m_limit = std::max(steps, 0);
    if (m_stack.count() == 0)
        m_stack.setUndoLimit(m_limit);
}

qint64 DesignHistory::storedBytes() const
{
    qint64 bytes = 0;
    for (int i = 0; i < m_stack.count(); ++i)
        bytes += static_cast<const DesignStep*>(m_stack.command(i))->bytes();
    return bytes;
}

void DesignHistory::settle()
{
    if (m_pending && m_beforeCommit)
        m_beforeCommit();
}

void DesignHistory::undo()
{
    // Typing not yet committed is the newest step.
    settle();
    commitEdit();
    m_stack.undo();
}

void DesignHistory::redo()
{
    settle();
    if (commitEdit())
        return; // the typing was the newest step: nothing is left to redo
    m_stack.redo();
}

bool DesignHistory::typed() const
{
    return m_pending && m_design != m_pendingBefore;
}

bool DesignHistory::canUndo() const
{
    return typed() || m_stack.canUndo();
}

bool DesignHistory::canRedo() const
{
    // Typing that changed the design starts a new branch of the history.
    return !typed() && m_stack.canRedo();
}

QString DesignHistory::undoText() const
{
    if (typed())
        return m_pendingName;
    return m_stack.canUndo() ? m_stack.undoText() : QString();
}

QString DesignHistory::redoText() const
{
    return canRedo() ? m_stack.redoText() : QString();
}

void DesignHistory::clear()
{
    m_pending = false;
    m_pendingSource = nullptr;
    m_pendingBefore = Design();
    m_stack.clear();
    m_stack.setUndoLimit(m_limit);
    Q_EMIT changed();
}

namespace {

// `verb` alone while no step is there, `verbAndStep` with the step's name
// as %1 otherwise.
QAction* historyAction(DesignHistory* history, QObject* parent, const QString& verb, const QString& verbAndStep,
                       bool (DesignHistory::*can)() const, QString (DesignHistory::*text)() const,
                       void (DesignHistory::*run)())
{
    auto* action = new QAction(verb, parent);
    const auto update = [history, action, verb, verbAndStep, can, text] {
        const QString step = (history->*text)();
        action->setText(step.isEmpty() ? verb : verbAndStep.arg(step));
        action->setEnabled((history->*can)());
    };
    QObject::connect(history, &DesignHistory::changed, action, update);
    QObject::connect(action, &QAction::triggered, history, run);
    update();
    return action;
}

} // namespace

QAction* DesignHistory::createUndoAction(QObject* parent)
{
    //: Edit > Undo; "&" marks the access key
    return historyAction(this, parent, tr("&Undo"),
                         //: Edit > Undo with the name of the step it undoes
                         tr("&Undo %1"), &DesignHistory::canUndo, &DesignHistory::undoText, &DesignHistory::undo);
}

QAction* DesignHistory::createRedoAction(QObject* parent)
{
    return historyAction(this, parent, tr("&Redo"),
                         //: Edit > Redo with the name of the step it redoes
                         tr("&Redo %1"), &DesignHistory::canRedo, &DesignHistory::redoText, &DesignHistory::redo);
}
