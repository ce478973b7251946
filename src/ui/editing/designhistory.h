#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>

#include <functional>

#include "model/design.h"

class QAction;

// The undo history of the window's design. Every step holds what it changed
// (model/designchange.h), so that a typed edit in a long design costs a few
// hundred bytes; undoing turns the design back by that and shows it.
//
// Most actions are one step at once (apply). Typing is a pending edit: the
// keystrokes in one box gather into one step, recorded when the box commits
// (Enter, leaving it) or when any other step, undo or redo comes first.
class DesignHistory : public QObject
{
    Q_OBJECT

public:
    // Shows a design the history restores; the window shows it and
    // regenerates once. The history restores the design it edits in place
    // and passes that one, so an assignment from it changes nothing.
    using Restore = std::function<void(const Design&)>;

    // The history edits `design` in place; it must outlive the history.
    DesignHistory(Design& design, Restore restore, QObject* parent = nullptr);
    ~DesignHistory() override;

    // Runs `change` on the design as one step named `name`; a change that
    // leaves the design as it was adds no step. True when it changed it.
    bool apply(const QString& name, const std::function<void(Design&)>& change);

    // Runs one keystroke's `change` from the box `source` into the pending
    // edit; the first remembers the design as it was. A pending edit of
    // another box is recorded first.
    void edit(const QString& name, const QObject* source, const std::function<void(Design&)>& change);
    const QObject* pendingSource() const { return m_pendingSource; }
    // Records the pending edit; true when it made a step (its box's text
    // differs from where the edit began).
    bool commitEdit();

    // Run first by every step, Undo and Redo while an edit is pending, so
    // that the typing a step interrupts is recorded as its box's commit
    // would record it (the window converts the box's text).
    void setBeforeCommit(std::function<void()> settle) { m_beforeCommit = std::move(settle); }

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    QString undoText() const; // the name of the step Undo takes back, empty when none
    QString redoText() const;
    // A fresh history, as New and Open start; a pending edit is dropped.
    void clear();

    // Edit > Undo and Edit > Redo, their texts and states kept up to date.
    QAction* createUndoAction(QObject* parent);
    QAction* createRedoAction(QObject* parent);

    const QUndoStack& stack() const { return m_stack; }

    // The most steps kept, the oldest dropped past it; 0 keeps every step.
    // A history with steps takes a new limit when it is next cleared.
    void setUndoLimit(int steps);
    int undoLimit() const { return m_limit; }
    // The memory the steps hold, in bytes.
    qint64 storedBytes() const;

Q_SIGNALS:
    void changed(); // what Undo and Redo offer has changed

private:
    void push(const QString& name, const Design& before);
    void settle();
    bool typed() const; // a pending edit has changed the design

    Design& m_design;
    Restore m_restore;
    std::function<void()> m_beforeCommit;
    QUndoStack m_stack;
    bool m_pending = false;
    QString m_pendingName;
    QPointer<const QObject> m_pendingSource;
    Design m_pendingBefore;
    int m_limit = 0;
};
