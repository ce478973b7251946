/*
 * Turns a design, or its finished evaluation, into what one run shows: two board pictures, their
 * places and the content panel's size. The overload taking a design evaluates it and hands over to
 * the other, which settles one pixel ratio for both pictures. It then either computes the places
 * alone or draws both canvases and takes their snapshots. The evaluation travels inside the
 * result, so a picture can be drawn again later from the run alone.
 */
#include "render/regenerate.h"

#include <algorithm>

#include "render/boards.h"

namespace {

QSizeF contentPanelSize(const BoardPlacement& placement, const QRectF& edgeGrain, const QRectF& endGrain)
{
    const double right = std::max({placement.contentRight, edgeGrain.right(), endGrain.right()});
    // The edge grain's bottom is left out because the end grain's top follows below it. With the
    // default placement and small boards the panel is 11415 + 50 = 11465 wide and 9975 + 50 =
    // 10025 high.
    const double bottom = std::max(placement.contentBottom, endGrain.bottom());
    return QSizeF(right + panelMargin, bottom + panelMargin);
}

// The ratio at which both pictures fit the limits: the one asked for, or 1.
double drawableRatio(const Evaluation& run, double ratio)
{
    // Written as a negation so that NaN also ends at 1, like ratios below 1.
    if (!(ratio > 1))
        return 1;
    // No ratio in between is tried: if 2 breaks the limits, both pictures drop to 1.
    return fitsCanvasLimits(canvasPixels(run.edgeGrainSize, ratio), canvasPixels(run.endGrainSize, ratio)) ? ratio : 1;
}

} // namespace

Result<Regeneration> regenerate(const Design& design, const BoardPlacement& placement, double devicePixelRatio,
                                WholePictures pictures)
{
    Result<Evaluation> evaluation = evaluate(design);
    if (!evaluation)
        return evaluation.failure();
    return regenerate(std::move(evaluation).value(), placement, devicePixelRatio, pictures);
}

Result<Regeneration> regenerate(Evaluation evaluation, const BoardPlacement& placement, double devicePixelRatio,
                                WholePictures pictures)
{
    const double ratio = drawableRatio(evaluation, devicePixelRatio);
    if (pictures == WholePictures::Left) {
        // The places and sizes the drawings would give the canvases.
        Regeneration run;
        run.pixelRatio = ratio;
        run.edgeGrainRect = QRectF(placement.edgeGrainTopLeft, evaluation.edgeGrainSize);
        run.endGrainHeadingTop = run.edgeGrainRect.bottom() + endGrainHeadingGap;
        run.endGrainExportTop = run.endGrainHeadingTop;
        run.endGrainRect = QRectF(QPointF(placement.endGrainLeft, run.endGrainHeadingTop + endGrainCanvasGap),
                                  evaluation.endGrainSize);
        run.noLayers = evaluation.layers.empty();
        run.panelSize = contentPanelSize(placement, run.edgeGrainRect, run.endGrainRect);
        // Moved last, since the lines above still read its sizes and layers.
        run.evaluation = std::move(evaluation);
        return run;
    }
    BoardCanvas edgeGrain(ratio);
    edgeGrain.setPosition(placement.edgeGrainTopLeft);
    // Must come before the end grain, whose heading top it returns.
    const EdgeGrainPlaces places = drawEdgeGrain(evaluation, edgeGrain);
    BoardCanvas endGrain(ratio);
    endGrain.setLeft(placement.endGrainLeft);
    const EndGrainDrawn drawn = drawEndGrain(evaluation, places.endGrainHeadingTop, endGrain);

    // Memory can run out below the budget: a picture that could not be had
    // fails the run rather than pass as an empty board.
    for (const BoardCanvas* canvas : {&edgeGrain, &endGrain}) {
        // A canvas without pixels may give a null snapshot; only a null one from a canvas with a
        // size means failure.
        if (!canvas->pixelSize().isEmpty() && canvas->snapshot().isNull())
            return Failure {FieldId(), outOfMemoryCause};
    }

    Regeneration run;
    run.edgeGrain = edgeGrain.snapshot();
    run.endGrain = endGrain.snapshot();
    run.pixelRatio = ratio;
    run.edgeGrainRect = QRectF(edgeGrain.position(), edgeGrain.size());
    run.endGrainRect = QRectF(endGrain.position(), endGrain.size());
    run.endGrainHeadingTop = places.endGrainHeadingTop;
    run.endGrainExportTop = places.endGrainExportTop;
    run.noLayers = drawn.noLayers;
    run.panelSize = contentPanelSize(placement, run.edgeGrainRect, run.endGrainRect);
    run.evaluation = std::move(evaluation);
    return run;
}

QImage oneScalePicture(const Regeneration& run, QImage Regeneration::*picture)
{
    // A run that left its pictures can have ratio 1 and still hold null images, so both conditions
    // are needed.
    if (run.pixelRatio == 1 && !(run.*picture).isNull())
        return run.*picture;
    BoardCanvas canvas;
    if (picture == &Regeneration::edgeGrain)
        drawEdgeGrain(run.evaluation, canvas);
    else
        drawEndGrain(run.evaluation, run.endGrainHeadingTop, canvas);
    return canvas.snapshot();
}
