/*
 * Carries the undo limit between the settings, a prompt and the document's history. The
 * constructor loads the stored number and ties the menu action to the prompt; an accepted answer
 * is written to the settings under the same key and then given to the history.
 */
#include "ui/editing/undolimitcontroller.h"

#include <QAction>

#include "files/settingsstore.h"
#include "ui/document/designdocument.h"
#include "ui/editing/designhistory.h"
#include "ui/prompter.h"

// The document and the prompter are held by reference, so both must outlive this object.
UndoLimitController::UndoLimitController(DesignDocument& document, Prompter& prompter, QAction* undoLimit,
                                         QWidget* window, QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_window(window)
{
    // Absent, negative or no number: every step is kept.
    m_document.history().setUndoLimit(SettingsStore::value(QLatin1String(settingsKey())).toInt());
    connect(undoLimit, &QAction::triggered, this, &UndoLimitController::askLimit);
}

const char* UndoLimitController::settingsKey()
{
    return "edit/undolimit";
}

void UndoLimitController::askLimit()
{
    DesignHistory& history = m_document.history();
    const QString label = history.stack().count() > 0
                              ? tr("A new limit applies from the next New or Open.\nSteps kept for Undo (0 keeps every "
                                   "step):")
                              : tr("Steps kept for Undo (0 keeps every step):");
    const QString typed = m_prompter.askText(m_window, tr("Undo Limit"), label, QString::number(history.undoLimit()));
    // A null answer ends quietly, but an empty one that is not null fails the number check below
    // and brings up the message.
    if (typed.isNull())
        return;
    bool number = false;
    // " 50 " is taken as 50. "2.5" and a number too large for an int leave the flag false, while
    // "-1" parses and is caught by the sign check.
    const int steps = typed.trimmed().toInt(&number);
    if (!number || steps < 0) {
        m_prompter.ask(
            m_window, QStringLiteral("Lamellator"),
            tr("The undo limit must be a whole number of steps, 0 or more: \"%1\" is not.").arg(typed.trimmed()),
            Prompter::Buttons::Ok, Prompter::Icon::Warning);
        return;
    }
    // A failed write is told by the settings; the limit still holds for this run.
    SettingsStore::setValue(QLatin1String(settingsKey()), steps);
    history.setUndoLimit(steps);
}
