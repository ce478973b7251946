#include "render/regenerate.h"

#include <algorithm>

#include "render/boards.h"

namespace {

// The content panel reaches 50 twips beyond its rightmost and lowest control.
constexpr double panelmargin = 50;

QSizeF panelsize(const BoardPlacement& placement, const QRectF& picture1, const QRectF& picture2)
{
    const double right = std::max({placement.exportedge.right(), picture1.right(), picture2.right()});
    const double bottom = std::max(placement.label18.bottom(), picture2.bottom());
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
        run.picture1 = QRectF(placement.picture1, evaluation.edgegrainsize);
        run.label6top = run.picture1.bottom() + label6gap;
        run.exportendtop = run.label6top;
        run.picture2 = QRectF(QPointF(placement.picture2left, run.label6top + picture2gap), evaluation.endgrainsize);
        run.label30visible = evaluation.layers.empty();
        run.panelsize = panelsize(placement, run.picture1, run.picture2);
        run.evaluation = std::move(evaluation);
        return run;
    }
    BoardCanvas picture1(ratio);
    picture1.setposition(placement.picture1);
    const EdgeGrainPlaces places = drawedgegrain(evaluation, picture1);
    BoardCanvas picture2(ratio);
    picture2.setleft(placement.picture2left);
    const EndGrainDrawn drawn = drawendgrain(evaluation, places.label6top, picture2);

    // Memory can run out below the budget: a picture that could not be had
    // fails the run rather than pass as an empty board.
    for (const BoardCanvas* canvas : {&picture1, &picture2}) {
        if (!canvas->pixelsize().isEmpty() && canvas->snapshot().isNull())
            return Failure {QString(), outofmemorycause};
    }

    Regeneration run;
    run.edgegrain = picture1.snapshot();
    run.endgrain = picture2.snapshot();
    run.pixelratio = ratio;
    run.picture1 = QRectF(picture1.position(), picture1.size());
    run.picture2 = QRectF(picture2.position(), picture2.size());
    run.label6top = places.label6top;
    run.exportendtop = places.exportendtop;
    run.label30visible = drawn.label30visible;
    run.panelsize = panelsize(placement, run.picture1, run.picture2);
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
        drawendgrain(run.evaluation, run.label6top, canvas);
    return canvas.snapshot();
}
