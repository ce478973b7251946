/*
 * Turns menu commands and clicks on the end-grain picture into changes of the document, and keeps
 * the final board window up to date. The dialog commands share one path: commit the typing, ask
 * the prompter with values taken from the design, then hand applyStep() a function that edits the
 * design. The document's signals drive the rest: a starting run clears m_failure and a failing one
 * sets it, so that the next dialog can mark the box at fault, and a completed run refreshes the
 * window if it is open. Export runs the design again before it writes anything.
 */
#include "ui/pattern/patterncontroller.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QWidget>

#include <limits>
#include <memory>

#include "files/safesave.h"
#include "model/boardpattern.h"
#include "model/boardsize.h"
#include "model/failures.h"
#include "model/unitconversion.h"
#include "render/boardcanvas.h"
#include "render/boards.h"
#include "render/pictureexport.h"
#include "ui/document/designdocument.h"
#include "ui/output/exportdialogs.h"
#include "ui/pattern/finalboardwindow.h"
#include "ui/pattern/patternchoices.h"
#include "ui/prompter.h"
#include "ui/widgets/boardimage.h"
#include "ui/widgets/controlnames.h"
#include "ui/widgets/screenfit.h"
#include "ui/windowinuse.h"

PatternController::PatternController(DesignDocument& document, Prompter& prompter, const Actions& actions,
                                     BoardImage* endGrainPicture, QWidget* window, QObject* parent)
    : QObject(parent), m_document(document), m_prompter(prompter), m_endGrainPicture(endGrainPicture), m_window(window)
{
    setObjectName(QStringLiteral("patterncommands"));
    connect(actions.stripLayout, &QAction::triggered, this, &PatternController::stripLayout);
    connect(actions.secondGlueUp, &QAction::triggered, this, &PatternController::secondGlueUp);
    connect(actions.finalBoard, &QAction::triggered, this, &PatternController::showFinalBoard);
    connect(actions.units, &QAction::triggered, this, &PatternController::convertUnits);
    connect(m_endGrainPicture, &BoardImage::pressed, this, &PatternController::turnStripAt);
    connect(&m_document, &DesignDocument::regenerationStarted, this, [this] { m_failure = {}; });
    connect(&m_document, &DesignDocument::regenerationFailed, this,
            [this](const Failure& failure) { m_failure = failure; });
    // A failed run leaves the last completed picture, as the main window does.
    connect(&m_document, &DesignDocument::regenerated, this, &PatternController::showRunInWindow);
}

void PatternController::tell(const QString& text)
{
    // The message opens over the final board window only while that is the active one; once closed
    // and deleted it reads as null here.
    QWidget* parent = m_finalBoardWindow && m_finalBoardWindow->isActiveWindow() ? m_finalBoardWindow : m_window;
    m_prompter.ask(parent, QStringLiteral("Lamellator"), text, Prompter::Buttons::Ok);
}

void PatternController::stripLayout()
{
    // The dialog shows the design as the box being typed in leaves it.
    m_document.commitTyping();
    std::optional<StripLayoutChoice> choice =
        m_prompter.stripLayout(m_window, stripLayoutOf(m_document.design(), m_failure));
    if (!choice)
        return;
    // Only amounts in millimetres go through withDecimalPoint(); inches stay as typed.
    if (m_document.design().unit == LengthUnit::Millimetres)
        choice->slide.amount = withDecimalPoint(choice->slide.amount);
    //: The name of an undo step: Board > Strip Layout... was applied.
    m_document.applyStep(tr("Strip Layout"), [&choice](Design& design) { applyStripLayout(design, *choice); });
}

void PatternController::secondGlueUp()
{
    m_document.commitTyping();
    std::optional<SecondGlueUpChoice> choice =
        m_prompter.secondGlueUp(m_window, secondGlueUpOf(m_document.design(), m_failure));
    if (!choice)
        return;
    if (m_document.design().unit == LengthUnit::Millimetres) {
        choice->second.ripThickness = withDecimalPoint(choice->second.ripThickness);
        choice->second.slide.amount = withDecimalPoint(choice->second.slide.amount);
    }
    //: The name of an undo step: Board > Second Glue-Up... was applied.
    m_document.applyStep(tr("Second Glue-Up"), [&choice](Design& design) { applySecondGlueUp(design, *choice); });
}

void PatternController::convertUnits()
{
    m_document.commitTyping();
    // Only the unit is passed in, so the rounding starts at SixtyFourths each time the dialog
    // opens.
    const std::optional<UnitsChoice> choice = m_prompter.units(m_window, UnitsChoice {m_document.design().unit});
    // Picking the unit the design already has adds no undo step, whatever rounding was chosen.
    if (!choice || choice->unit == m_document.design().unit)
        return;
    const QString step =
        choice->unit == LengthUnit::Millimetres ? tr("Convert to Millimetres") : tr("Convert to Inches");
    // The function holds choice by reference, so it has to run before applyStep() returns.
    m_document.applyStep(
        step, [&choice](Design& design) { design = convertDesignUnits(design, choice->unit, choice->rounding); });
}

bool PatternController::turnStripAt(QPointF position)
{
    // The strips as the picture under the click shows them.
    const std::shared_ptr<const Evaluation>& shown = m_endGrainPicture->evaluation();
    // Written as a negated comparison so that a scale that is not a number is turned away too,
    // along with zero and negative ones; the scale is a divisor below.
    if (!shown || !(shown->scale > 0))
        return false;
    // The picture's pixel 0 is the board's edge; a pixel's centre counts.
    // It is drawn in inches, whatever the design's unit.
    const Evaluation& drawn = drawnInInches(*shown);
    // With 15 twips a pixel and a scale of 360, pixel 23 lies at 23.5 * 15 / 360, about 0.98
    // inches from the edge.
    const auto inches = [&drawn](double pixel) { return (pixel + 0.5) * twipsPerPixel / drawn.scale; };
    const qint64 strip = endGrainStripAt(drawn.endGrain, inches(position.x()), inches(position.y()));
    // Strips count from 1, so a smaller result means the click hit none. The upper bound keeps the
    // conversion to int in the step below from changing the number.
    if (strip < 1 || strip > std::numeric_limits<int>::max())
        return false;
    //: The name of an undo step: an end-grain strip was turned end for end.
    return m_document.applyStep(tr("Turn Strip %1").arg(strip),
                                [strip](Design& design) { toggleTurnedStrip(design, int(strip)); });
}

FinalBoardWindow* PatternController::finalBoardWindow() const
{
    return m_finalBoardWindow;
}

void PatternController::showFinalBoard()
{
    // A closed window has deleted itself and reset the pointer, so a new one is built. It is
    // filled from the last run at once, as it would otherwise stay empty until the next one
    // completes.
    if (!m_finalBoardWindow) {
        m_finalBoardWindow = new FinalBoardWindow(m_window);
        connect(m_finalBoardWindow, &FinalBoardWindow::exportRequested, this, &PatternController::exportFinalBoard);
        showRunInWindow();
        placeBeside(m_finalBoardWindow, windowInUse(m_window));
    }
    m_finalBoardWindow->show();
    m_finalBoardWindow->raise();
    m_finalBoardWindow->activateWindow();
}

void PatternController::showRunInWindow()
{
    if (!m_finalBoardWindow)
        return;
    const std::optional<Regeneration>& run = m_document.lastRegeneration();
    // With no run to show, the null evaluation takes showRun() down the same path as a run without
    // a second glue-up.
    if (!run) {
        m_finalBoardWindow->showRun(nullptr, 1);
        return;
    }
    // The window gets its own copy of the evaluation, so its picture does not depend on how long
    // the document keeps this run.
    m_finalBoardWindow->showRun(std::make_shared<const Evaluation>(run->evaluation), run->pixelRatio);
}

void PatternController::exportFinalBoard()
{
    // What goes out is what the boxes hold, drawn by a run that completed.
    m_document.commitTyping();
    // A failed run ends the export here; otherwise an earlier picture could go out for a design it
    // no longer matches.
    if (!m_document.regenerate()) {
        tell(notDrawnMessage(NotDrawn::PictureToExport, m_document.lastFailure()));
        return;
    }
    const Regeneration& run = *m_document.lastRegeneration();
    const Evaluation& evaluation = run.evaluation;
    if (!evaluation.second) {
        tell(FinalBoardWindow::noFinalBoardMessage());
        return;
    }
    // Tested before the save dialog, so that nobody picks a file for a picture without pixels.
    if (canvasPixels(evaluation.finalSize).isEmpty()) {
        tell(tr("The picture has no pixels at this scale, so there is nothing to export."));
        return;
    }

    // The export can also be called while the final board window is closed; the dialog then opens
    // over the main one.
    const std::optional<PictureFile> file =
        askPictureFile(m_prompter, m_finalBoardWindow ? m_finalBoardWindow.data() : m_window,
                       QLatin1String(controlnames::finalBoardExportDialog), m_document.filePath(),
                       [this](const QString& text) { tell(text); });
    if (!file)
        return;
    const PictureFormat format = file->format;
    const QString& path = file->path;
    QString error;
    bool written = false;
    // The vector formats are written straight from the evaluation; the others need the board drawn
    // into pixels first.
    if (format == PictureFormat::Svg || format == PictureFormat::Pdf) {
        written = writeVectorPicture(evaluation, BoardView::Final, format, path, &error);
    } else {
        // Exports keep 15 twips a pixel whatever the screen's ratio.
        BoardCanvas canvas;
        drawFinal(evaluation, canvas);
        // An empty canvas was ruled out above, so a null snapshot is reported as a lack of memory.
        if (canvas.snapshot().isNull()) {
            tell(notDrawnMessage(NotDrawn::PictureToExport, Failure {FieldId(), outOfMemoryCause}));
            return;
        }
        written = writePicture(
            {m_document.regeneratedDesign(), BoardView::Final, canvas.snapshot(), m_document.speciesOffer()}, format,
            path, &error);
    }
    if (!written)
        tell(error);
}
