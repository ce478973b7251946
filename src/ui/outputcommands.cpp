// What gets a design out of the main window other than its file: Print, the
// two picture exports, and the About window beside it.
#include "ui/mainwindow.h"

#include <QDir>
#include <QLabel>

#include "files/safesave.h"
#include "model/failures.h"
#include "render/pictureexport.h"
#include "ui/aboutwindow.h"
#include "ui/boardimage.h"
#include "ui/designhistory.h"
#include "ui/dragreorder.h"
#include "ui/layerrowview.h"
#include "ui/printing.h"
#include "ui/prompter.h"

void MainWindow::setprintstep(PrintStep step)
{
    m_printstep = std::move(step);
}

void MainWindow::printwindow()
{
    if (prompter()->ask(this, QStringLiteral("Continue?"),
                        QStringLiteral("This will print the entire form to your default printer"),
                        Prompter::Buttons::OkCancel)
        != Prompter::Answer::Ok)
        return;
    // The box being edited counts as it reads.
    committyping();
    regeneratewindow();

    // The pictures, the marker line and the unseen drop zones keep the look
    // they have: coloured, a zone or the drag outline would become a patch.
    const auto passover = [this](const QWidget* widget) {
        if (widget == m_image1 || widget == m_image2 || widget == m_insertmarker || widget == m_insertdrop0
            || widget == m_dragreorder->outline())
            return true;
        const LayerRow* row = m_rowview->built(m_rowview->rowof(widget));
        return row && widget == row->insertdrop;
    };

    const PrintStep& step = m_printstep ? m_printstep : PrintStep(printtodefaultprinter);
    QString error;
    if (!printwhitened(this, passover, [this, &step](QString* reason) { return step(clientimage(this), reason); },
                       &error))
        tell(error);
}

void MainWindow::exportedgegrain()
{
    exportpicture(QStringLiteral("CommonDialog2"), &Regeneration::edgegrain);
}

void MainWindow::exportendgrain()
{
    exportpicture(QStringLiteral("CommonDialog3"), &Regeneration::endgrain);
}

void MainWindow::exportpicture(const QString& dialogname, QImage Regeneration::*picture)
{
    // A picture that does not match the boxes must not go out: when the run
    // fails there is nothing to export, and the user hears why. The box
    // being edited counts as it reads.
    committyping();
    if (!regeneratewindow()) {
        tell(notDrawnMessage(QStringLiteral("picture to export"), m_lastfailure));
        return;
    }
    // Exports keep 15 twips a pixel whatever the screen's pixel ratio; the
    // window shows only a part, so the whole picture is drawn here.
    const QImage image = onescalepicture(*m_lastregeneration, picture);
    const bool edge = picture == &Regeneration::edgegrain;
    const QSizeF size = edge ? m_lastregeneration->edgeGrainRect.size() : m_lastregeneration->endGrainRect.size();
    if (image.isNull() && !canvaspixels(size).isEmpty()) {
        tell(notDrawnMessage(QStringLiteral("picture to export"), Failure {FieldId(), outofmemorycause}));
        return;
    }
    // A length just below zero leaves a canvas without a single pixel: say
    // so before the user picks a file for it.
    if (image.isNull()) {
        tell(QStringLiteral("The picture has no pixels at this scale, so there is nothing to export."));
        return;
    }

    Prompter::FileRequest request;
    request.dialogname = dialogname;
    request.namefilters = picturefilters();
    request.directory = QDir::currentPath();
    request.confirmoverwrite = true;
    QString filter;
    request.selectedfilter = &filter;
    const QString path = prompter()->savefilename(this, request);
    if (path.isEmpty())
        return;
    if (!m_filepath.isEmpty() && samefile(path, m_filepath)) {
        tell(designfilerefusal(path));
        return;
    }
    // The name's own extension wins; a name without one of the four is
    // written as typed, in the format of the chosen filter.
    const PictureFormat format =
        pictureformatof(path).value_or(pictureformatoffilter(filter).value_or(PictureFormat::Jpeg));
    const BoardView view = edge ? BoardView::EdgeGrain : BoardView::EndGrain;
    QString error;
    if (!writepicture({m_design, view, image}, format, path, &error))
        tell(error);
}

AboutWindow* MainWindow::aboutwindow() const
{
    return m_aboutwindow;
}

void MainWindow::showaboutwindow()
{
    AboutWindow::showabout(m_aboutwindow, this);
}
