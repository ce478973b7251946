#include "ui/output/outputcontroller.h"

#include <QAction>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "files/safesave.h"
#include "model/boardsize.h"
#include "model/failures.h"
#include "render/boardcanvas.h"
#include "render/fullsizedrawing.h"
#include "render/pictureexport.h"
#include "ui/document/designdocument.h"
#include "ui/output/exportdialogs.h"
#include "ui/output/printing.h"
#include "ui/prompter.h"
#include "ui/widgets/controlnames.h"
#include "ui/windowinuse.h"

OutputController::OutputController(DesignDocument& document, Prompter& prompter, QAction* print, QWidget* window,
                                   PassOver passOver, QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_window(window), m_passOver(std::move(passOver))
{
    connect(print, &QAction::triggered, this, &OutputController::printWindow);
}

void OutputController::tell(const QString& text)
{
    m_prompter.ask(m_window, QStringLiteral("Lamellator"), text, Prompter::Buttons::Ok);
}

void OutputController::setPrintStep(PrintStep step)
{
    m_printStep = std::move(step);
}

void OutputController::printWindow()
{
    if (m_prompter.ask(m_window, tr("Continue?"), tr("This will print the entire form to your default printer"),
                       Prompter::Buttons::OkCancel)
        != Prompter::Answer::Ok)
        return;
    // The box being edited counts as it reads.
    m_document.commitTyping();
    m_document.regenerate();

    const PrintStep& step = m_printStep ? m_printStep : PrintStep(printToDefaultPrinter);
    QString error;
    if (!printWhitened(
            m_window, m_passOver, [this, &step](QString* reason) { return step(clientImage(m_window), reason); },
            &error))
        tell(error);
}

void OutputController::setPreviewStep(PreviewStep step)
{
    m_previewStep = std::move(step);
}

void OutputController::printFullSizeDrawing()
{
    m_document.commitTyping();
    if (!m_document.regenerate()) {
        m_prompter.ask(m_window, QStringLiteral("Lamellator"),
                       notDrawnMessage(NotDrawn::FullSizeDrawingToPrint, m_document.lastFailure()),
                       Prompter::Buttons::Ok, Prompter::Icon::Warning);
        return;
    }
    const Evaluation evaluation = m_document.lastRegeneration()->evaluation;
    QPrinter printer(QPrinter::HighResolution);
    const QString title = m_document.fileTitle();
    printer.setDocName(DesignDocument::nameOf(title));
    // Told before the preview: no page the printer offers holds too large a
    // drawing.
    if (const Result<DrawingLayout> layout = fullSizeLayout(evaluation, printer.pageLayout()); !layout) {
        m_prompter.ask(m_window, QStringLiteral("Lamellator"), layout.failure().cause, Prompter::Buttons::Ok,
                       Prompter::Icon::Warning);
        return;
    }
    // The preview and the print itself both paint on the page size and
    // margins chosen in it.
    previewPrint(
        printer, windowInUse(m_window), m_prompter, QStringLiteral("drawingpreview"), tr("Print Full-Size Drawing"),
        [&evaluation](QPrinter& target) { return paintFullSizeDrawing(target, evaluation); }, m_previewStep);
}

void OutputController::exportEdgeGrain()
{
    exportPicture(QLatin1String(controlnames::edgeGrainExportDialog), &Regeneration::edgeGrain);
}

void OutputController::exportEndGrain()
{
    exportPicture(QLatin1String(controlnames::endGrainExportDialog), &Regeneration::endGrain);
}

void OutputController::exportPicture(const QString& dialogName, QImage Regeneration::*picture)
{
    // A picture that does not match the boxes must not go out: when the run
    // fails there is nothing to export, and the user hears why. The box
    // being edited counts as it reads.
    m_document.commitTyping();
    if (!m_document.regenerate()) {
        tell(notDrawnMessage(NotDrawn::PictureToExport, m_document.lastFailure()));
        return;
    }
    // Exports keep 15 twips a pixel whatever the screen's pixel ratio; the
    // window shows only a part, so the whole picture is drawn here.
    const Regeneration& run = *m_document.lastRegeneration();
    const QImage image = oneScalePicture(run, picture);
    const bool edge = picture == &Regeneration::edgeGrain;
    const QSizeF size = edge ? run.edgeGrainRect.size() : run.endGrainRect.size();
    if (image.isNull() && !canvasPixels(size).isEmpty()) {
        tell(notDrawnMessage(NotDrawn::PictureToExport, Failure {FieldId(), outOfMemoryCause}));
        return;
    }
    // A length just below zero leaves a canvas without a single pixel: say
    // so before the user picks a file for it.
    if (image.isNull()) {
        tell(tr("The picture has no pixels at this scale, so there is nothing to export."));
        return;
    }

    const std::optional<PictureFile> file = askPictureFile(m_prompter, m_window, dialogName, m_document.filePath(),
                                                           [this](const QString& text) { tell(text); });
    if (!file)
        return;
    const BoardView view = edge ? BoardView::EdgeGrain : BoardView::EndGrain;
    QString error;
    if (!writePicture({m_document.design(), view, image, m_document.speciesOffer()}, file->format, file->path, &error))
        tell(error);
}
