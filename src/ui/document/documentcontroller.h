#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "model/design.h"
#include "ui/prompter.h"

class QAction;
class QWidget;
class DesignDocument;
class RecentFiles;
class RecoveryStore;
struct RecoveryCopy;

// The File menu's document commands: New, New from Template, Open, Open
// Recent, Save, Save As and Exit; the question before unsaved changes are left, also when the
// window closes or the desktop session ends; and the recovery copy kept
// while they are unsaved and offered after a crash.
class DocumentController : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        QAction* newDesign = nullptr;
        QAction* newFromTemplate = nullptr;
        QAction* open = nullptr;
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        QAction* quit = nullptr;
        QAction* newMetricDesign = nullptr;
    };

    // `window` is the parent of every dialog, and Exit closes it.
    DocumentController(DesignDocument& document, Prompter& prompter, const Actions& actions, RecentFiles& recent,
                       QWidget* window, QObject* parent = nullptr);

    void newDesign();
    // File > New Metric Design: New, with a design in millimetres.
    void newMetricDesign();
    // File > New from Template...: the question about unsaved changes, then
    // the gallery of the installed templates; the chosen one opens.
    void newFromTemplate();
    // Opens a template as an untitled design that is not modified, so that
    // Save asks for a name and leaving it asks nothing; all or nothing, with
    // a message when it cannot be read. True when the design was loaded.
    bool openTemplate(const QString& path);
    // Where the gallery finds its templates: templateFolder() unless set.
    void setTemplateFolder(const QString& folder) { m_templateFolder = folder; }
    void openDesign();
    bool saveDesign();   // true when the design was written
    bool saveDesignAs(); // the same
    void exitProgram();
    // Opens the design file as Open does after its dialog: all or nothing,
    // with a message when it cannot. True when the design was loaded.
    bool openFile(const QString& path);
    // File > Open Recent: a file that has gone is taken off the list.
    void openRecent(const QString& path);
    RecentFiles& recentFiles() const { return m_recent; }

    // Where an unsaved design is kept against a crash; none while null.
    void setRecoveryStore(RecoveryStore* store);
    // Offers each copy that a run which did not end left behind; true when
    // one was recovered into the window.
    bool offerRecovery();
    // The window's start with a file to open: a waiting copy is offered
    // first, and a recovered design is not replaced unasked.
    void openAtStart(const QString& path);
    // The window is about to close: false when the user keeps it open.
    bool mayClose();
    // The desktop session is ending: asks about unsaved changes when the
    // session manager lets it. False when the user keeps the session.
    bool sessionMayEnd(const std::function<bool()>& allowsInteraction);

Q_SIGNALS:
    // New has run: whether the leftover strip was shown before it.
    void startedNew(bool stripWasShown);

private:
    // The file's bytes for the design; a save of a design without layers or
    // with a text the file cannot keep is refused with a message.
    std::optional<QByteArray> savable();
    bool writeDesign(const QString& path, const QByteArray& bytes);
    // The whole design in the file, or nothing after a message saying why.
    std::optional<Design> readDesign(const QString& path);

    // The question before a design with unsaved changes is left.
    enum class Leaving { Closing, StartingNew, OpeningAnother };
    enum class Unsaved { None, Saved, Discarded, Cancelled };
    Unsaved askUnsaved(Leaving leaving);
    // Exit's and New's own Yes/No question when nothing is unsaved, the
    // question about unsaved changes in its place otherwise; true to go on.
    bool confirmLeaving(Leaving leaving, const QString& plainQuestion);
    // New's work, starting `design` after the question.
    void startNew(const Design& design);
    void connectSession();
    // The recovery copy follows the design and what it is compared with.
    void keepRecoveryCopy();
    void recover(const RecoveryCopy& copy);
    // An OK box titled with the program's name: Critical for a failure that
    // ended the command, Warning for a refusal.
    void tell(const QString& text, Prompter::Icon icon);

    DesignDocument& m_document;
    Prompter& m_prompter;
    RecentFiles& m_recent;
    QWidget* m_window = nullptr;
    RecoveryStore* m_recovery = nullptr;
    std::optional<QString> m_templateFolder;
};
