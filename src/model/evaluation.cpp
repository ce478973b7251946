#include "model/evaluation.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <cmath>

#include "model/boardsize.h"
#include "model/conversions.h"
#include "model/failures.h"

namespace {

// The three pictures a run draws.
enum class Picture { EdgeGrain, EndGrain, Final };

Failure negativeWidthFailure(Picture picture, const FieldId& culprit)
{
    switch (picture) {
    case Picture::EdgeGrain:
        return Failure {
            culprit, QCoreApplication::translate("Evaluation", "The edge-grain picture would have a negative width.")};
    case Picture::EndGrain:
        return Failure {
            culprit, QCoreApplication::translate("Evaluation", "The end-grain picture would have a negative width.")};
    case Picture::Final:
        break;
    }
    return Failure {culprit,
                    QCoreApplication::translate("Evaluation", "The final picture would have a negative width.")};
}

QString negativeHeightText(Picture picture)
{
    switch (picture) {
    case Picture::EdgeGrain:
        return QCoreApplication::translate("Evaluation", "The edge-grain picture would have a negative height.");
    case Picture::EndGrain:
        return QCoreApplication::translate("Evaluation", "The end-grain picture would have a negative height.");
    case Picture::Final:
        break;
    }
    return QCoreApplication::translate("Evaluation", "The final picture would have a negative height.");
}

// A size that the canvas accepts and that the limits allow. Infinity and NaN
// come only from numbers too large; a negative side names the field to blame
// when one single field is.
Result<Done> checkedSize(QSizeF size, Picture picture, const FieldId& widthCulprit)
{
    if (std::isnan(size.width()) || std::isnan(size.height()))
        return Failure {FieldId(), tooLargeCause()};
    if (size.width() < 0)
        return negativeWidthFailure(picture, widthCulprit);
    if (size.height() < 0)
        return Failure {FieldId(), negativeHeightText(picture)};
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()) || !fitsCanvasLimits(canvasPixels(size)))
        return Failure {FieldId(), tooLargeCause()};
    return Done {};
}

} // namespace

Result<Evaluation> evaluate(const Design& design, const SpeciesOffer& offer)
{
    Evaluation run;
    const Result<Measurements> measurements = convertMeasurements(design);
    if (!measurements)
        return measurements.failure();
    run.measurements = *measurements;
    Result<LayerWidths> widths = checkedWidths(design);
    if (!widths)
        return widths.failure();
    const double total = widths->total;
    const double scale = design.viewScale;
    run.scale = scale;

    // Only the length can make the edge-grain width negative.
    run.edgeGrainSize = QSizeF(measurements->length * scale + edgeGrainMargin, total * scale + edgeGrainMargin);
    if (const Result<Done> size = checkedSize(run.edgeGrainSize, Picture::EdgeGrain, FieldId::length()); !size)
        return size.failure();

    const auto& library = speciesLibrary();
    run.species.assign(library.begin(), library.begin() + speciesCount);
    run.layers.reserve(design.layers.size());
    QHash<QString, int> further; // the species table's place of each further name
    for (int k = 1; k <= design.layerCount(); ++k) {
        const QString& name = design.layers.at(k - 1).woodType;
        int species = speciesIndex(name);
        if (species < 0)
            species = further.value(name, -1);
        if (species < 0) {
            std::optional<WoodSpecies> found = lookUpSpecies(name, design, offer);
            if (!found)
                return unknownSpeciesFailure(k);
            species = int(run.species.size());
            further.insert(name, species);
            run.species.push_back(std::move(*found));
        }
        run.layers.push_back({species, run.species[std::size_t(species)].colorValue(), widths->widths[k - 1]});
    }

    const Result<CutFigures> figures = cutFigures(total, *measurements);
    if (!figures)
        return figures.failure();
    run.figures = *figures;
    const Result<double> thickness = fieldNumber(design.thickness, FieldId::thickness());
    if (!thickness)
        return thickness.failure();
    run.thickness = *thickness;

    run.stripsText = toText(figures->strips);
    run.totalWidthText = toText(total);
    run.leftoverText = toText(figures->leftover);
    const std::optional<double> shownLeftover = toNumber(run.leftoverText);
    if (!shownLeftover) // toText writes every finite value so that it reads back
        return Failure {FieldId(), tooLargeCause()};
    run.shownLeftover = *shownLeftover;

    // A negative thickness over a positive strip count is the thickness's
    // fault; otherwise the strip count (pitch or length) is to blame. The
    // columns alone decide: the leftover strip shown beside them cannot
    // make up for a negative width.
    const FieldId culprit = *thickness < 0 && figures->strips > 0 ? FieldId::thickness() : FieldId();
    double width = *thickness * figures->strips * scale + endGrainWidthMargin;
    if (width < 0)
        return negativeWidthFailure(Picture::EndGrain, culprit);
    run.showLeftoverStrip = design.showLeftoverStrip == 1;
    if (run.showLeftoverStrip)
        width = width + run.shownLeftover * scale + leftoverGap;
    run.endGrainSize = QSizeF(width, total * scale + endGrainHeightMargin);
    if (const Result<Done> size = checkedSize(run.endGrainSize, Picture::EndGrain, culprit); !size)
        return size.failure();
    // Each size alone has passed its limits; together they share one budget.
    if (!fitsCanvasLimits(canvasPixels(run.edgeGrainSize), canvasPixels(run.endGrainSize)))
        return Failure {FieldId(), tooLargeCause()};

    Result<ResultTexts> texts = resultTexts(design, *thickness, *figures);
    if (!texts)
        return texts.failure();
    run.texts = std::move(texts).value();
    const Result<SpeciesStockWidths> stock = speciesStockWidths(run.layers, measurements->kerf);
    if (!stock)
        return stock.failure();
    run.materials = nineMaterials(*stock);
    for (std::size_t k = speciesCount; k < stock->size(); ++k) {
        if ((*stock)[k])
            run.furtherMaterials.push_back({true, run.species[k].name + QStringLiteral(" = ") + toText(*(*stock)[k])});
    }

    Result<EndGrainBoard> endGrain = endGrainBoard(design, *thickness, figures->strips, widths->widths);
    if (!endGrain)
        return endGrain.failure();
    run.endGrain = std::move(endGrain).value();
    if (run.endGrain.slid()) {
        //: The width of the end-grain board, as the result texts write it
        run.texts[4] = QCoreApplication::translate("Evaluation", "Width = %1").arg(toText(run.endGrain.slidWidth));
        // The slid board is narrower than the panel: its canvas only
        // shrinks, so it still fits the limits checked above.
        run.endGrainSize.setHeight(run.endGrain.slidWidth * scale + endGrainHeightMargin);
    }
    if (design.second) {
        const Result<SecondFigures> second =
            secondFigures(*design.second, run.endGrain, measurements->kerf, measurements->ripThickness);
        if (!second)
            return second.failure();
        Result<SecondTexts> secondGlueUpTexts = secondTexts(*second, design.ripThickness);
        if (!secondGlueUpTexts)
            return secondGlueUpTexts.failure();
        run.second = *second;
        run.secondGlueUpTexts = std::move(secondGlueUpTexts).value();
        // Drawn like the end-grain board, at its scale and margins.
        run.finalSize =
            QSizeF(second->length * scale + endGrainWidthMargin, second->width * scale + endGrainHeightMargin);
        if (const Result<Done> size = checkedSize(run.finalSize, Picture::Final, FieldId()); !size)
            return size.failure();
    }

    run.border = design.blackBorders == 1;
    run.flip = design.flipEveryOtherStrip == 1;
    return run;
}

Result<QStringList> reportLines(const Design& design, const SpeciesOffer& offer)
{
    const Result<Evaluation> run = evaluate(design, offer);
    if (!run)
        return run.failure();
    QStringList lines(run->texts.begin(), run->texts.end());
    for (const MaterialsLine& line : run->materials) {
        if (line.visible)
            lines.append(line.caption);
    }
    for (const MaterialsLine& line : run->furtherMaterials)
        lines.append(line.caption);
    if (run->second)
        lines.append(QStringList(run->secondGlueUpTexts.begin(), run->secondGlueUpTexts.end()));
    return lines;
}
