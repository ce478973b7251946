#include "render/regenerate.h"

#include <algorithm>

#include "render/boards.h"

namespace {

// The content panel reaches 50 twips beyond its rightmost and lowest content.
constexpr double panelmargin = 50;

QSizeF panelsize(const BoardPlacement& placement, const QRectF& edgegrain, const QRectF& endgrain)
{
    const double right = std::max({placement.contentRight, edgegrain.right(), endgrain.right()});
    const double bottom = std::max(placement.contentBottom, endgrain.bottom());
    return QSizeF(right + panelmargin, bottom + panelmargin);
}

// The ratio at which both pictures fit the limits: the one asked for, or 1.
double drawableratio(const Evaluation& run, double ratio)
{
    if (!(ratio > 1))
        return 1;
    return fitscanvaslimits(canvaspixels(run.edgegrainsize, ratio), canvaspixels(run.endgrainsize, ratio)) ? ratio
                                                                                                          : 1;
}

} // namespace

Result<Regeneration> regenerate(const Design& design, const BoardPlacement& placement, double devicepixelratio,
                                WholePictures pictures)
{
    Result<Evaluation> evaluation = evaluate(design);
    if (!evaluation)
        return evaluation.failure();
    return regenerate(std::move(evaluation).value(), placement, devicepixelratio, pictures);
}

Result<Regeneration> regenerate(Evaluation evaluation, const BoardPlacement& placement, double devicepixelratio,
                                WholePictures pictures)
{
    const double ratio = drawableratio(evaluation, devicepixelratio);
    if (pictures == WholePictures::Left) {
        // The places and sizes the drawings would give the canvases.
        Regeneration run;
        run.pixelratio = ratio;
        run.edgeGrainRect = QRectF(placement.edgeGrainTopLeft, evaluation.edgegrainsize);
        run.endGrainHeadingTop = run.edgeGrainRect.bottom() + endgrainheadinggap;
        run.endGrainExportTop = run.endGrainHeadingTop;
        run.endGrainRect = QRectF(QPointF(placement.endGrainLeft, run.endGrainHeadingTop + endgraincanvasgap),
                                  evaluation.endgrainsize);
        run.noLayers = evaluation.layers.empty();
        run.panelSize = panelsize(placement, run.edgeGrainRect, run.endGrainRect);
        run.evaluation = std::move(evaluation);
        return run;
    }
    BoardCanvas edgegrain(ratio);
    edgegrain.setposition(placement.edgeGrainTopLeft);
    const EdgeGrainPlaces places = drawedgegrain(evaluation, edgegrain);
    BoardCanvas endgrain(ratio);
    endgrain.setleft(placement.endGrainLeft);
    const EndGrainDrawn drawn = drawendgrain(evaluation, places.endGrainHeadingTop, endgrain);

    // Memory can run out below the budget: a picture that could not be had
    // fails the run rather than pass as an empty board.
    for (const BoardCanvas* canvas : {&edgegrain, &endgrain}) {
        if (!canvas->pixelsize().isEmpty() && canvas->snapshot().isNull())
            return Failure {FieldId(), outofmemorycause};
    }

    Regeneration run;
    run.edgegrain = edgegrain.snapshot();
    run.endgrain = endgrain.snapshot();
    run.pixelratio = ratio;
    run.edgeGrainRect = QRectF(edgegrain.position(), edgegrain.size());
    run.endGrainRect = QRectF(endgrain.position(), endgrain.size());
    run.endGrainHeadingTop = places.endGrainHeadingTop;
    run.endGrainExportTop = places.endGrainExportTop;
    run.noLayers = drawn.noLayers;
    run.panelSize = panelsize(placement, run.edgeGrainRect, run.endGrainRect);
    run.evaluation = std::move(evaluation);
    return run;
}

QImage onescalepicture(const Regeneration& run, QImage Regeneration::*picture)
{
    if (run.pixelratio == 1 && !(run.*picture).isNull())
        return run.*picture;
    BoardCanvas canvas;
    if (picture == &Regeneration::edgegrain)
        drawedgegrain(run.evaluation, canvas);
    else
        drawendgrain(run.evaluation, run.endGrainHeadingTop, canvas);
    return canvas.snapshot();
}
