#include "model/evaluation.h"

#include <QStringList>

#include <cmath>

#include "model/boardsize.h"
#include "model/conversions.h"
#include "model/failures.h"

namespace {

const QString edgegrain = QStringLiteral("edge-grain");
const QString endgrain = QStringLiteral("end-grain");

Failure negativewidthfailure(const QString& board, const FieldId& culprit)
{
    return Failure {culprit, QStringLiteral("The %1 picture would have a negative width.").arg(board)};
}

// A size that the canvas accepts and that the limits allow. Infinity and NaN
// come only from numbers too large; a negative side names the field to blame
// when one single field is.
Result<Done> checkedsize(QSizeF size, const QString& board, const FieldId& widthculprit)
{
    if (std::isnan(size.width()) || std::isnan(size.height()))
        return Failure {FieldId(), toolargecause};
    if (size.width() < 0)
        return negativewidthfailure(board, widthculprit);
    if (size.height() < 0)
        return Failure {FieldId(), QStringLiteral("The %1 picture would have a negative height.").arg(board)};
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()) || !fitscanvaslimits(canvaspixels(size)))
        return Failure {FieldId(), toolargecause};
    return Done {};
}

} // namespace

Result<Evaluation> evaluate(const Design& design)
{
    Evaluation run;
    const Result<Measurements> measurements = convertmeasurements(design);
    if (!measurements)
        return measurements.failure();
    run.measurements = *measurements;
    Result<LayerWidths> widths = checkedwidths(design);
    if (!widths)
        return widths.failure();
    const double total = widths->total;
    const double scale = design.viewscale;
    run.scale = scale;

    // Only the length can make the edge-grain width negative.
    run.edgegrainsize = QSizeF(measurements->length * scale + edgegrainmargin, total * scale + edgegrainmargin);
    if (const Result<Done> size = checkedsize(run.edgegrainsize, edgegrain, FieldId::length()); !size)
        return size.failure();

    const auto& catalogue = speciescatalogue();
    run.layers.reserve(design.layers.size());
    for (int k = 1; k <= design.layerindex(); ++k) {
        const int species = speciesindex(design.layers.at(k - 1).woodtype);
        if (species < 0)
            return unknownSpeciesFailure(k);
        run.layers.push_back({species, catalogue[species].colorvalue(), widths->widths[k - 1]});
    }

    const Result<CutFigures> figures = cutfigures(total, *measurements);
    if (!figures)
        return figures.failure();
    run.figures = *figures;
    const Result<double> thickness = fieldNumber(design.thickness, FieldId::thickness());
    if (!thickness)
        return thickness.failure();
    run.thickness = *thickness;

    run.stripsText = totext(figures->strips);
    run.totalWidthText = totext(total);
    run.leftoverText = totext(figures->leftover);
    const std::optional<double> shownLeftover = tonumber(run.leftoverText);
    if (!shownLeftover) // totext writes every finite value so that it reads back
        return Failure {FieldId(), toolargecause};
    run.shownLeftover = *shownLeftover;

    // A negative thickness over a positive strip count is the thickness's
    // fault; otherwise the strip count (pitch or length) is to blame. The
    // columns alone decide: the leftover strip shown beside them cannot
    // make up for a negative width.
    const FieldId culprit = *thickness < 0 && figures->strips > 0 ? FieldId::thickness() : FieldId();
    double width = *thickness * figures->strips * scale + endgrainwidthmargin;
    if (width < 0)
        return negativewidthfailure(endgrain, culprit);
    run.showstrip = design.showstrip == 1;
    if (run.showstrip)
        width = width + run.shownLeftover * scale + leftovergap;
    run.endgrainsize = QSizeF(width, total * scale + endgrainheightmargin);
    if (const Result<Done> size = checkedsize(run.endgrainsize, endgrain, culprit); !size)
        return size.failure();
    // Each size alone has passed its limits; together they share one budget.
    if (!fitscanvaslimits(canvaspixels(run.edgegrainsize), canvaspixels(run.endgrainsize)))
        return Failure {FieldId(), toolargecause};

    Result<ResultTexts> texts = resulttexts(design, *thickness, *figures);
    if (!texts)
        return texts.failure();
    run.texts = std::move(texts).value();
    Result<MaterialsList> materials = materialslist(run.layers, measurements->kerf);
    if (!materials)
        return materials.failure();
    run.materials = std::move(materials).value();

    Result<EndGrainBoard> endgrain = endGrainBoard(design, *thickness, figures->strips, widths->widths);
    if (!endgrain)
        return endgrain.failure();
    run.endgrain = std::move(endgrain).value();
    if (run.endgrain.slid()) {
        run.texts[4] = QStringLiteral("Width = ") + totext(run.endgrain.slidwidth);
        // The slid board is narrower than the panel: its canvas only
        // shrinks, so it still fits the limits checked above.
        run.endgrainsize.setHeight(run.endgrain.slidwidth * scale + endgrainheightmargin);
    }
    if (design.second) {
        const Result<SecondFigures> second =
            secondFigures(*design.second, run.endgrain, measurements->kerf, measurements->ripthickness);
        if (!second)
            return second.failure();
        Result<SecondTexts> secondtexts = secondTexts(*second, design.ripthickness);
        if (!secondtexts)
            return secondtexts.failure();
        run.second = *second;
        run.secondtexts = std::move(secondtexts).value();
        // Drawn like the end-grain board, at its scale and margins.
        run.finalsize =
            QSizeF(second->length * scale + endgrainwidthmargin, second->width * scale + endgrainheightmargin);
        if (const Result<Done> size = checkedsize(run.finalsize, QStringLiteral("final"), FieldId()); !size)
            return size.failure();
    }

    run.border = design.bordercheck == 1;
    run.flip = design.flipcheck == 1;
    return run;
}

Result<QStringList> reportlines(const Design& design)
{
    const Result<Evaluation> run = evaluate(design);
    if (!run)
        return run.failure();
    QStringList lines(run->texts.begin(), run->texts.end());
    for (const MaterialsLine& line : run->materials) {
        if (line.visible)
            lines.append(line.caption);
    }
    if (run->second)
        lines.append(QStringList(run->secondtexts.begin(), run->secondtexts.end()));
    return lines;
}
