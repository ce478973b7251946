#include "render/regenerate.h"

#include <algorithm>

#include "model/conversions.h"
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

qint64 pixelcount(QSizeF outer)
{
    const QSize pixels = BoardCanvas::pixelSizeFor(outer);
    return qint64(pixels.width()) * pixels.height();
}

} // namespace

Result<Regeneration> regenerate(const Design& design, const BoardPlacement& placement)
{
    // Every check comes first, in the order in which a drawing run meets
    // them; only a run that will complete allocates and draws.
    const Result<Measurements> measurements = convertmeasurements(design);
    if (!measurements)
        return measurements.failure();
    const Result<QSizeF> edgesize = edgegrainsize(design);
    if (!edgesize)
        return edgesize.failure();
    for (int k = 1; k <= design.layerindex(); ++k) {
        const Result<qint32> colour = layercolour(design, k);
        if (!colour)
            return colour.failure();
    }
    const Result<CutFigures> figures = cutfigures(design, *measurements);
    if (!figures)
        return figures.failure();
    const Result<QSizeF> endsize = endgrainsize(design, *figures);
    if (!endsize)
        return endsize.failure();
    // Each size alone has passed its limits; together they share one budget.
    if (pixelcount(*edgesize) + pixelcount(*endsize) > maxcanvaspixels)
        return Failure {QString(), toolargecause};
    Result<ResultTexts> texts = resulttexts(design, *figures);
    if (!texts)
        return texts.failure();
    Result<MaterialsList> materials = materialslist(design);
    if (!materials)
        return materials.failure();

    BoardCanvas picture1;
    picture1.setposition(placement.picture1);
    const Result<EdgeGrainPlaces> places = drawedgegrain(design, picture1);
    if (!places)
        return places.failure();
    BoardCanvas picture2;
    picture2.setleft(placement.picture2left);
    const Result<EndGrainDrawn> drawn = drawendgrain(design, *figures, places->label6top, picture2);
    if (!drawn)
        return drawn.failure();

    // Memory can run out below the budget: a picture that could not be had
    // fails the run rather than pass as an empty board.
    for (const BoardCanvas* canvas : {&picture1, &picture2}) {
        if (!canvas->pixelsize().isEmpty() && canvas->snapshot().isNull())
            return Failure {QString(), outofmemorycause};
    }

    Regeneration run;
    run.edgegrain = picture1.snapshot();
    run.endgrain = picture2.snapshot();
    run.picture1 = QRectF(picture1.position(), picture1.size());
    run.picture2 = QRectF(picture2.position(), picture2.size());
    run.label6top = places->label6top;
    run.exportendtop = places->exportendtop;
    run.figures = *figures;
    run.text1 = totext(figures->strips);
    run.text2 = totext(figures->totalwidth);
    run.wasted = totext(figures->leftover);
    run.texts = std::move(texts).value();
    run.materials = std::move(materials).value();
    run.label30visible = drawn->label30visible;
    run.panelsize = panelsize(placement, run.picture1, run.picture2);
    return run;
}
