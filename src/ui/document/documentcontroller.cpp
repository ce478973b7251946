#include "ui/document/documentcontroller.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSessionManager>
#include <QWidget>

#include "files/designfile.h"
#include "files/designtemplates.h"
#include "files/safesave.h"
#include "model/unitconversion.h"
#include "ui/document/designdocument.h"
#include "ui/document/recentfiles.h"
#include "ui/document/recovery.h"
#include "ui/editing/designhistory.h"
#include "ui/gallery/templatechoices.h"
#include "ui/prompter.h"
#include "ui/widgets/controlnames.h"

namespace {

const QString applicationTitle = QStringLiteral("Lamellator");

// The one dialog for design files, as Open and Save As show it.
Prompter::FileRequest designFileRequest(bool saving)
{
    Prompter::FileRequest request;
    request.dialogName = QLatin1String(controlnames::designFileDialog);
    // The patterns stay out of the texts: a translation cannot change them.
    request.nameFilters = {
        QCoreApplication::translate("DocumentController", "Lamellator files (%1)").arg(QStringLiteral("*.lmt")),
        QCoreApplication::translate("DocumentController", "All files (%1)").arg(QStringLiteral("*"))};
    request.directory = QDir::currentPath();
    request.confirmOverwrite = saving;
    return request;
}

} // namespace

DocumentController::DocumentController(DesignDocument& document, Prompter& prompter, const Actions& actions,
                                       RecentFiles& recent, QWidget* window, QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_recent(recent), m_window(window)
{
    connect(actions.newDesign, &QAction::triggered, this, &DocumentController::newDesign);
    connect(actions.newMetricDesign, &QAction::triggered, this, &DocumentController::newMetricDesign);
    connect(actions.newFromTemplate, &QAction::triggered, this, &DocumentController::newFromTemplate);
    connect(actions.open, &QAction::triggered, this, &DocumentController::openDesign);
    connect(&m_recent, &RecentFiles::chosen, this, &DocumentController::openRecent);
    connect(actions.save, &QAction::triggered, this, &DocumentController::saveDesign);
    connect(actions.saveAs, &QAction::triggered, this, &DocumentController::saveDesignAs);
    connect(actions.quit, &QAction::triggered, this, &DocumentController::exitProgram);
    connect(&m_document, &DesignDocument::stateChanged, this, &DocumentController::keepRecoveryCopy);
    connectSession();
}

void DocumentController::tell(const QString& text, Prompter::Icon icon)
{
    m_prompter.ask(m_window, applicationTitle, text, Prompter::Buttons::Ok, icon);
}

// ---------------------------------------------------------------------------
// The File menu

void DocumentController::newDesign()
{
    startNew(Design());
}

void DocumentController::newMetricDesign()
{
    startNew(startingDesign(LengthUnit::Millimetres));
}

void DocumentController::startNew(const Design& design)
{
    if (!confirmLeaving(Leaving::StartingNew, tr("Are you sure you want to delete your current design?")))
        return;

    const bool stripWasOn = m_document.design().showLeftoverStrip != 0;
    m_document.setFile(QString(), QString());
    m_document.setSavedDesign(design);
    m_document.setDesign(design);
    m_document.history().clear();
    // Run even when no box changed, so that both pictures show the empty board.
    m_document.regenerate();
    Q_EMIT startedNew(stripWasOn);
}

void DocumentController::newFromTemplate()
{
    if (askUnsaved(Leaving::StartingNew) == Unsaved::Cancelled)
        return;
    const QString folder = m_templateFolder ? *m_templateFolder : templateFolder();
    const QList<DesignTemplate> templates = designTemplates(folder);
    if (templates.isEmpty()) {
        // Where the user can look: the folder found empty, or every one tried.
        const QStringList looked = folder.isEmpty() ? templateFolderCandidates() : QStringList {folder};
        tell(tr("No design templates were found in:\n%1").arg(QDir::toNativeSeparators(looked.join(u'\n'))),
             Prompter::Icon::Warning);
        return;
    }
    const double ratio = m_window ? m_window->devicePixelRatioF() : 1.0;
    const QString path = m_prompter.chooseTemplate(m_window, templateChoices(templates, ratio));
    if (!path.isEmpty())
        openTemplate(path);
}

std::optional<Design> DocumentController::readDesign(const QString& path)
{
    // The reader gives a complete, checked design or nothing: nothing is
    // shown until the whole file has been read.
    DesignFileReader reader;
    switch (reader.readFile(path)) {
    case DesignFileReader::Outcome::Parsed:
        break;
    case DesignFileReader::Outcome::Rejected:
        tell(rejectedFileMessage(), Prompter::Icon::Critical);
        return std::nullopt;
    case DesignFileReader::Outcome::Failed:
        tell(reader.errorString(), Prompter::Icon::Critical);
        return std::nullopt;
    }
    return reader.design();
}

bool DocumentController::openTemplate(const QString& path)
{
    const std::optional<Design> design = readDesign(path);
    if (!design)
        return false;
    // Untitled, so that Save never writes over the installed template, and
    // compared with the template, so that closing it unchanged asks nothing.
    m_document.setFile(QString(), QString());
    m_document.setSavedDesign(*design);
    m_document.setDesign(*design);
    m_document.history().clear();
    m_document.regenerate();
    return true;
}

void DocumentController::openDesign()
{
    if (askUnsaved(Leaving::OpeningAnother) == Unsaved::Cancelled)
        return;
    const QString path = m_prompter.openFileName(m_window, designFileRequest(false));
    if (path.isEmpty())
        return;
    if (const QString refused = notRegularFileMessage(path); !refused.isEmpty()) {
        tell(refused, Prompter::Icon::Warning);
        return;
    }
    openFile(path);
}

bool DocumentController::openFile(const QString& path)
{
    const std::optional<Design> design = readDesign(path);
    if (!design)
        return false;

    const QFileInfo file(path);
    m_document.setFile(file.fileName(), file.absoluteFilePath());
    m_document.setSavedDesign(*design);
    // Only the rows in view get controls, so no design is too long to show.
    m_document.setDesign(*design);
    m_document.history().clear();
    m_recent.add(m_document.filePath());
    m_document.regenerate();
    return true;
}

void DocumentController::openRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        m_recent.remove(path);
        tell(tr("Cannot find the design \"%1\"; it has been taken off the recent designs.")
                 .arg(QDir::toNativeSeparators(path)),
             Prompter::Icon::Warning);
        return;
    }
    if (const QString refused = notRegularFileMessage(path); !refused.isEmpty()) {
        tell(refused, Prompter::Icon::Warning);
        return;
    }
    if (askUnsaved(Leaving::OpeningAnother) == Unsaved::Cancelled)
        return;
    openFile(path);
}

std::optional<QByteArray> DocumentController::savable()
{
    if (m_document.design().layers.isEmpty()) {
        tell(tr("Please add at least one layer before you can save"), Prompter::Icon::Warning);
        return std::nullopt;
    }
    // A text the file cannot keep is refused before a dialog is shown.
    DesignFileWriter writer;
    // A wood beyond the nine goes into the file with its figures, so that
    // the design draws the same where the library is off.
    writer.setSpeciesOffer(m_document.speciesOffer());
    std::optional<QByteArray> bytes = writer.encode(m_document.design());
    if (!bytes)
        tell(writer.errorString(), Prompter::Icon::Warning);
    return bytes;
}

bool DocumentController::writeDesign(const QString& path, const QByteArray& bytes)
{
    // "Cannot write file PATH: CAUSE"; the file on disk is as it was.
    QString error;
    if (!saveFileAtomically(path, bytes, &error)) {
        tell(error, Prompter::Icon::Critical);
        return false;
    }
    return true;
}

bool DocumentController::saveDesign()
{
    // The file holds what the box will read once it commits.
    m_document.settleTyping();
    if (m_document.fileTitle().isEmpty())
        return saveDesignAs();
    const std::optional<QByteArray> bytes = savable();
    if (!bytes || !writeDesign(m_document.filePath(), *bytes))
        return false;
    m_document.markSaved();
    m_recent.add(m_document.filePath());
    return true;
}

bool DocumentController::saveDesignAs()
{
    m_document.settleTyping();
    const std::optional<QByteArray> bytes = savable();
    if (!bytes)
        return false;
    const QString path = m_prompter.saveFileName(m_window, designFileRequest(true));
    if (path.isEmpty() || !writeDesign(path, *bytes))
        return false;
    const QFileInfo file(path);
    m_document.setFile(file.fileName(), file.absoluteFilePath());
    m_document.markSaved();
    m_recent.add(m_document.filePath());
    return true;
}

void DocumentController::exitProgram()
{
    if (!confirmLeaving(Leaving::Closing, tr("Are you sure you want to quit?")))
        return;
    // Every window goes, then the event loop ends whatever else is open.
    m_window->close();
    QCoreApplication::exit(0);
}

// ---------------------------------------------------------------------------
// Unsaved changes

void DocumentController::keepRecoveryCopy()
{
    if (!m_recovery)
        return;
    if (m_document.isModified())
        m_recovery->keep(m_document.design(), m_document.fileTitle(), m_document.filePath(), m_document.speciesOffer());
    else
        m_recovery->remove();
}

void DocumentController::setRecoveryStore(RecoveryStore* store)
{
    m_recovery = store;
    keepRecoveryCopy();
}

DocumentController::Unsaved DocumentController::askUnsaved(Leaving leaving)
{
    if (!m_document.isModified())
        return Unsaved::None;
    // One whole question for each, so that a language may put the words
    // where it needs them.
    const QString name = DesignDocument::nameOf(m_document.fileTitle());
    QString question;
    switch (leaving) {
    case Leaving::Closing:
        question = tr("Save changes to \"%1\" before closing?").arg(name);
        break;
    case Leaving::StartingNew:
        question = tr("Save changes to \"%1\" before starting a new design?").arg(name);
        break;
    case Leaving::OpeningAnother:
        question = tr("Save changes to \"%1\" before opening another design?").arg(name);
        break;
    }
    switch (m_prompter.ask(m_window, tr("Alert"), question, Prompter::Buttons::SaveDiscardCancel,
                           Prompter::Icon::Question)) {
    case Prompter::Answer::Save:
        // Save As when untitled; a cancelled or failed save ends the action.
        return saveDesign() ? Unsaved::Saved : Unsaved::Cancelled;
    case Prompter::Answer::Discard:
        if (leaving == Leaving::Closing)
            m_document.approveLeaving();
        return Unsaved::Discarded;
    default:
        return Unsaved::Cancelled;
    }
}

bool DocumentController::confirmLeaving(Leaving leaving, const QString& plainQuestion)
{
    switch (askUnsaved(leaving)) {
    case Unsaved::None:
        return m_prompter.ask(m_window, tr("Alert"), plainQuestion, Prompter::Buttons::YesNo, Prompter::Icon::Question)
               == Prompter::Answer::Yes;
    case Unsaved::Saved:
    case Unsaved::Discarded:
        return true;
    case Unsaved::Cancelled:
        break;
    }
    return false;
}

bool DocumentController::mayClose()
{
    if (!m_document.leavingApproved() && askUnsaved(Leaving::Closing) == Unsaved::Cancelled)
        return false;
    if (m_recovery)
        m_recovery->remove(); // a clean end leaves nothing to recover
    return true;
}

void DocumentController::connectSession()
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

bool DocumentController::sessionMayEnd(const std::function<bool()>& allowsInteraction)
{
    if (!m_document.isModified() || m_document.leavingApproved())
        return true;
    // Whatever comes next, the copy on disk is the design as it stands.
    if (m_recovery)
        m_recovery->writeNow();
    // Without leave to ask, the copy waits for the next start.
    if (!allowsInteraction())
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

bool DocumentController::offerRecovery()
{
    if (!m_recovery)
        return false;
    bool recovered = false;
    const QList<RecoveryCopy> orphans = m_recovery->orphans();
    // Said in the window as well: a folder refused or a copy unreadable.
    if (const QStringList notices = m_recovery->takeNotices(); !notices.isEmpty())
        tell(notices.join(u'\n'), Prompter::Icon::Warning);
    for (const RecoveryCopy& copy : orphans) {
        const QString question =
            tr("Lamellator did not close properly. Recover the unsaved design \"%1\" from %2?")
                .arg(DesignDocument::nameOf(copy.fileTitle), QLocale().toString(copy.time, QLocale::ShortFormat));
        const Prompter::Answer answer = m_prompter.ask(m_window, tr("Alert"), question,
                                                       Prompter::Buttons::RecoverDiscard, Prompter::Icon::Question);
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

void DocumentController::recover(const RecoveryCopy& copy)
{
    m_document.setFile(copy.fileTitle, copy.filePath);
    // Compared with what its file holds now; without a readable file it
    // stays modified until it is saved.
    std::optional<Design> saved;
    if (copy.filePath.isEmpty()) {
        saved = Design();
    } else if (DesignFileReader reader; reader.readFile(copy.filePath) == DesignFileReader::Outcome::Parsed) {
        saved = reader.design();
    }
    m_document.setSavedDesign(saved);
    m_document.setDesign(copy.design);
    // The old copy goes once this run's own is on disk (or the file holds
    // the design anyway); otherwise it waits for the next start.
    if (m_recovery && (!m_document.isModified() || m_recovery->writeNow()))
        m_recovery->forget(copy);
    m_document.regenerate();
}

void DocumentController::openAtStart(const QString& path)
{
    if (!offerRecovery()) {
        if (!path.isEmpty())
            openFile(path);
        return;
    }
    // The recovered design is that file with its unsaved changes.
    const QString& recoveredPath = m_document.filePath();
    if (path.isEmpty() || (!recoveredPath.isEmpty() && QFileInfo(path).absoluteFilePath() == recoveredPath))
        return;
    if (askUnsaved(Leaving::OpeningAnother) != Unsaved::Cancelled)
        openFile(path);
}
