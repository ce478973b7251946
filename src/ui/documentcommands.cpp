// The File menu's document commands of the main window: New, Open, Save,
// Save As and Exit, and the file name and caption they keep.
#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>


#include "files/designfile.h"
#include "files/safesave.h"
#include "ui/designhistory.h"
#include "ui/prompter.h"
#include "ui/recentfiles.h"
#include "version.h"

namespace {

const QString applicationtitle = QStringLiteral("Lamellator");

// The one dialog for design files, as Open and Save As show it.
Prompter::FileRequest designfilerequest(bool saving)
{
    Prompter::FileRequest request;
    request.dialogname = QStringLiteral("CommonDialog1");
    request.namefilters = {QStringLiteral("Lamellator files (*.lmt)"), QStringLiteral("All files (*)")};
    request.directory = QDir::currentPath();
    request.confirmoverwrite = saving;
    return request;
}

} // namespace

QString MainWindow::titledcaption(const QString& filetitle)
{
    return QStringLiteral("Lamellator  v" LAMELLATOR_VERSION "  ") + filetitle;
}

void MainWindow::tell(const QString& text)
{
    prompter()->ask(this, applicationtitle, text, Prompter::Buttons::Ok);
}

void MainWindow::newdesign()
{
    if (!confirmLeaving(Leaving::StartingNew, QStringLiteral("Are you sure you want to delete your current design?")))
        return;

    const bool stripwason = m_design.showstrip != 0;
    m_filetitle.clear();
    m_filepath.clear();
    m_saveddesign = Design();
    setdesign(Design());
    m_history->clear();
    // Run even when no box changed, so that both pictures show the empty board.
    regeneratewindow();
    // The message "Add layers first ..." ends as it always has after New:
    // shown only when the leftover strip was shown before.
    m_label30->setVisible(stripwason);
}

void MainWindow::opendesign()
{
    if (askUnsaved(Leaving::OpeningAnother) == Unsaved::Cancelled)
        return;
    const QString path = prompter()->openfilename(this, designfilerequest(false));
    if (path.isEmpty())
        return;
    if (const QString refused = notregularfilemessage(path); !refused.isEmpty()) {
        tell(refused);
        return;
    }
    openfile(path);
}

bool MainWindow::openfile(const QString& path)
{
    // The reader gives a complete, checked design or nothing: nothing is
    // shown until the whole file has been read.
    DesignFileReader reader;
    switch (reader.readFile(path)) {
    case DesignFileReader::Outcome::Parsed:
        break;
    case DesignFileReader::Outcome::Rejected:
        tell(rejectedfilemessage());
        return false;
    case DesignFileReader::Outcome::Failed:
        tell(reader.errorString());
        return false;
    }

    const QFileInfo file(path);
    m_filetitle = file.fileName();
    m_filepath = file.absoluteFilePath();
    m_saveddesign = reader.design();
    // Only the rows in view get controls, so no design is too long to show.
    setdesign(reader.design());
    m_history->clear();
    m_recentfiles->add(m_filepath);
    regeneratewindow();
    return true;
}

void MainWindow::openrecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        m_recentfiles->remove(path);
        tell(QStringLiteral("Cannot find the design \"%1\"; it has been taken off the recent designs.")
                 .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (const QString refused = notregularfilemessage(path); !refused.isEmpty()) {
        tell(refused);
        return;
    }
    if (askUnsaved(Leaving::OpeningAnother) == Unsaved::Cancelled)
        return;
    openfile(path);
}

std::optional<QByteArray> MainWindow::savable()
{
    if (m_design.layers.isEmpty()) {
        tell(QStringLiteral("Please add at least one layer before you can save"));
        return std::nullopt;
    }
    // A text the file cannot keep is refused before a dialog is shown.
    DesignFileWriter writer;
    std::optional<QByteArray> bytes = writer.encode(m_design);
    if (!bytes)
        tell(writer.errorString());
    return bytes;
}

bool MainWindow::writedesign(const QString& path, const QByteArray& bytes)
{
    // "Cannot write file PATH: CAUSE"; the file on disk is as it was.
    QString error;
    if (!savefileatomically(path, bytes, &error)) {
        tell(error);
        return false;
    }
    return true;
}

bool MainWindow::savedesign()
{
    // The file holds what the box will read once it commits.
    convertmeasurement(focusWidget());
    if (m_filetitle.isEmpty())
        return savedesignas();
    const std::optional<QByteArray> bytes = savable();
    if (!bytes || !writedesign(m_filepath, *bytes))
        return false;
    m_saveddesign = m_design;
    m_recentfiles->add(m_filepath);
    documentChanged();
    return true;
}

bool MainWindow::savedesignas()
{
    convertmeasurement(focusWidget());
    const std::optional<QByteArray> bytes = savable();
    if (!bytes)
        return false;
    const QString path = prompter()->savefilename(this, designfilerequest(true));
    if (path.isEmpty() || !writedesign(path, *bytes))
        return false;
    const QFileInfo file(path);
    m_filetitle = file.fileName();
    m_filepath = file.absoluteFilePath();
    m_saveddesign = m_design;
    m_recentfiles->add(m_filepath);
    documentChanged();
    return true;
}

void MainWindow::exitprogram()
{
    if (!confirmLeaving(Leaving::Closing, QStringLiteral("Are you sure you want to quit?")))
        return;
    // Every window goes, then the event loop ends whatever else is open.
    close();
    QCoreApplication::exit(0);
}
