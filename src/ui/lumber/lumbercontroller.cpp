/*
 * Reads the lumber list on first demand and keeps it in memory, together with the reason if the
 * read failed. That reason drives the rest: opening the dialog warns of it, the step before a save
 * copies the unread file aside, and an accepted dialog clears it. The dialog edits its own copy of
 * the rows, so cancelling leaves the list here as it was.
 */
#include "ui/lumber/lumbercontroller.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include "files/lumbercsv.h"
#include "model/specieslibrary.h"
#include "ui/lumber/lumberdialog.h"
#include "ui/prompter.h"

LumberController::LumberController(Prompter& prompter, QAction* lumberAction, SettingsSource settings, QWidget* window,
                                   QObject* parent)
    : QObject(parent), m_prompter(prompter), m_settings(std::move(settings)), m_window(window)
{
    setObjectName(QStringLiteral("lumbercommands"));
    connect(lumberAction, &QAction::triggered, this, &LumberController::showLumber);
}

void LumberController::load() const
{
    // An empty optional means not read yet, which differs from a list read and found empty. A
    // failed read also fills it, so it is not tried again.
    if (m_lumber)
        return;
    const LumberCsvReading reading = LumberStore::load();
    m_lumber = reading.ok() ? reading.rows : LumberList();
    m_loadError = reading.error;
}

const LumberList& LumberController::lumber() const
{
    load();
    return *m_lumber;
}

LumberDialog* LumberController::lumberDialog() const
{
    return m_dialog;
}

void LumberController::showLumber()
{
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    load();
    if (!m_loadError.isEmpty()) {
        m_prompter.ask(
            m_window, QStringLiteral("Lamellator"),
            tr("The lumber list could not be read: %1\n\nThe list starts empty; OK keeps the "
               "file that could not be read as %2.")
                .arg(m_loadError, QDir::toNativeSeparators(LumberStore::filePath() + QStringLiteral(".unread"))),
            Prompter::Buttons::Ok, Prompter::Icon::Warning);
    }
    QStringList species;
    for (const WoodSpecies& wood : speciesLibrary())
        species << wood.name;
    for (const WoodSpecies& wood : m_settings().userSpecies)
        species << wood.name;
    auto* dialog = new LumberDialog(*m_lumber, species, m_prompter, m_window);
    // Deletion sets the QPointer m_dialog back to null, so the next call builds a new dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setBeforeSave([this] { return keepUnreadFile(); });
    // The dialog emits this only after its save has succeeded, so the rows taken here match the
    // store.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        m_lumber = dialog->rows();
        m_loadError.clear();
        Q_EMIT lumberChanged();
    });
    m_dialog = dialog;
    dialog->open();
}

bool LumberController::keepUnreadFile()
{
    if (m_loadError.isEmpty())
        return true;
    const QString kept = LumberStore::filePath() + QStringLiteral(".unread");
    // QFile::copy does not overwrite, so an earlier kept file has to go first.
    QFile::remove(kept);
    if (QFile::copy(LumberStore::filePath(), kept) || !QFile::exists(LumberStore::filePath()))
        return true;
    m_prompter.ask(m_window, QStringLiteral("Lamellator"),
                   tr("The lumber list that could not be read cannot be kept as %1; the list is not "
                      "saved.")
                       .arg(QDir::toNativeSeparators(kept)),
                   Prompter::Buttons::Ok, Prompter::Icon::Critical);
    return false;
}
