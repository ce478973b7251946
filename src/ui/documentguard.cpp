// The main window's unsaved changes: the modified mark in the caption, the
// question before they are left, the end of the desktop session, and the
// recovery copy kept while they are unsaved and offered after a crash.
#include "ui/mainwindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSessionManager>

#include "files/designfile.h"
#include "files/storedfields.h"
#include "ui/prompter.h"
#include "ui/recovery.h"

namespace {

const QString alerttitle = QStringLiteral("Alert");

QString documentname(const QString& filetitle)
{
    return filetitle.isEmpty() ? QStringLiteral("Untitled") : filetitle;
}

} // namespace

bool MainWindow::isModified() const
{
    return !m_saveddesign || !samestoredvalues(*m_saveddesign, m_design);
}

void MainWindow::documentChanged()
{
    const bool modified = isModified();
    // Qt's marker stands right after the name and shows as "*" while the
    // design is modified; unmodified, the caption is the plain one. A "[*]"
    // of the name's own is doubled so that Qt shows it as it is.
    const QString name = documentname(m_filetitle);
    QString caption = m_filetitle.isEmpty() ? untitledcaption() : titledcaption(m_filetitle);
    QString shownname = name;
    shownname.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    if (modified)
        shownname += QLatin1String("[*]");
    caption.replace(caption.lastIndexOf(name), name.size(), shownname);
    setWindowTitle(caption);
    setWindowModified(modified);

    if (!m_recovery)
        return;
    if (modified)
        m_recovery->keep(m_design, m_filetitle, m_filepath);
    else
        m_recovery->remove();
}

void MainWindow::setRecoveryStore(RecoveryStore* store)
{
    m_recovery = store;
    documentChanged();
}

MainWindow::Unsaved MainWindow::askUnsaved(Leaving leaving)
{
    if (!isModified())
        return Unsaved::None;
    QString before;
    switch (leaving) {
    case Leaving::Closing:
        before = QStringLiteral("closing");
        break;
    case Leaving::StartingNew:
        before = QStringLiteral("starting a new design");
        break;
    case Leaving::OpeningAnother:
        before = QStringLiteral("opening another design");
        break;
    }
    const QString question =
        QStringLiteral("Save changes to \"%1\" before %2?").arg(documentname(m_filetitle), before);
    switch (
        prompter()->ask(this, alerttitle, question, Prompter::Buttons::SaveDiscardCancel, Prompter::Icon::Question)) {
    case Prompter::Answer::Save:
        // Save As when untitled; a cancelled or failed save ends the action.
        return savedesign() ? Unsaved::Saved : Unsaved::Cancelled;
    case Prompter::Answer::Discard:
        if (leaving == Leaving::Closing)
            m_leaveapproved = m_design;
        return Unsaved::Discarded;
    default:
        return Unsaved::Cancelled;
    }
}

bool MainWindow::confirmLeaving(Leaving leaving, const QString& plainquestion)
{
    switch (askUnsaved(leaving)) {
    case Unsaved::None:
        return prompter()->ask(this, alerttitle, plainquestion, Prompter::Buttons::YesNo) == Prompter::Answer::Yes;
    case Unsaved::Saved:
    case Unsaved::Discarded:
        return true;
    case Unsaved::Cancelled:
        break;
    }
    return false;
}

bool MainWindow::leaveApproved() const
{
    return m_leaveapproved && samestoredvalues(*m_leaveapproved, m_design);
}

void MainWindow::connectSession()
{
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        bool asked = false;
        const bool ends = sessionMayEnd([&manager, &asked] {
            asked = true;
            return manager.allowsInteraction();
        });
        if (!ends)
            manager.cancel();
        else if (asked)
            manager.release();
    });
}

bool MainWindow::sessionMayEnd(const std::function<bool()>& allowsinteraction)
{
    if (!isModified() || leaveApproved())
        return true;
    // Whatever comes next, the copy on disk is the design as it stands.
    if (m_recovery)
        m_recovery->writenow();
    // Without leave to ask, the copy waits for the next start.
    if (!allowsinteraction())
        return true;
    switch (askUnsaved(Leaving::Closing)) {
    case Unsaved::Cancelled:
        return false;
    case Unsaved::Discarded:
        // The program may be ended without closing its window.
        if (m_recovery)
            m_recovery->remove();
        return true;
    case Unsaved::None:
    case Unsaved::Saved:
        break;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Recovery after a run that did not end

bool MainWindow::offerRecovery()
{
    if (!m_recovery)
        return false;
    bool recovered = false;
    const QList<RecoveryCopy> orphans = m_recovery->orphans();
    // Said in the window as well: a folder refused or a copy unreadable.
    if (const QStringList notices = m_recovery->takenotices(); !notices.isEmpty())
        tell(notices.join(u'\n'));
    for (const RecoveryCopy& copy : orphans) {
        const QString question =
            QStringLiteral("Lamellator did not close properly. Recover the unsaved design \"%1\" from %2?")
                .arg(documentname(copy.filetitle), QLocale().toString(copy.time, QLocale::ShortFormat));
        const Prompter::Answer answer =
            prompter()->ask(this, alerttitle, question, Prompter::Buttons::RecoverDiscard);
        if (answer == Prompter::Answer::Recover) {
            recover(copy);
            recovered = true;
            break; // one design fits the window; any other waits for the next start
        }
        if (answer == Prompter::Answer::Discard)
            m_recovery->forget(copy);
    }
    m_recovery->release();
    return recovered;
}

void MainWindow::recover(const RecoveryCopy& copy)
{
    m_filetitle = copy.filetitle;
    m_filepath = copy.filepath;
    // Compared with what its file holds now; without a readable file it
    // stays modified until it is saved.
    m_saveddesign.reset();
    if (m_filepath.isEmpty()) {
        m_saveddesign = Design();
    } else if (DesignFileReader reader; reader.readFile(m_filepath) == DesignFileReader::Outcome::Parsed) {
        m_saveddesign = reader.design();
    }
    setdesign(copy.design);
    // The old copy goes once this run's own is on disk (or the file holds
    // the design anyway); otherwise it waits for the next start.
    if (m_recovery && (!isModified() || m_recovery->writenow()))
        m_recovery->forget(copy);
    regeneratewindow();
}

void MainWindow::openAtStart(const QString& path)
{
    if (!offerRecovery()) {
        if (!path.isEmpty())
            openfile(path);
        return;
    }
    // The recovered design is that file with its unsaved changes.
    if (path.isEmpty() || (!m_filepath.isEmpty() && QFileInfo(path).absoluteFilePath() == m_filepath))
        return;
    if (askUnsaved(Leaving::OpeningAnother) != Unsaved::Cancelled)
        openfile(path);
}
