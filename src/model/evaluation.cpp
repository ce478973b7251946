#include "model/evaluation.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <cmath>

#include "model/boardsize.h"
#include "model/conversions.h"
#include "model/failures.h"
#include "model/lengthunit.h"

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

// The canvases' outer sizes of a run at its scale per unit of its lengths.
void placeCanvases(Evaluation& run, double scale)
{
    run.edgeGrainSize =
        QSizeF(run.measurements.length * scale + edgeGrainMargin, run.figures.totalWidth * scale + edgeGrainMargin);
    double width = run.thickness * run.figures.strips * scale + endGrainWidthMargin;
    if (run.showLeftoverStrip)
        width = width + run.shownLeftover * scale + leftoverGap;
    const double height = run.endGrain.slid() ? run.endGrain.slidWidth : run.figures.totalWidth;
    run.endGrainSize = QSizeF(width, height * scale + endGrainHeightMargin);
    if (run.second)
        run.finalSize =
            QSizeF(run.second->length * scale + endGrainWidthMargin, run.second->width * scale + endGrainHeightMargin);
}

// The run with every length in inches, its canvases sized from them.
Evaluation inInches(const Evaluation& run)
{
    Evaluation drawn = run;
    const LengthUnit unit = run.unit;
    drawn.unit = LengthUnit::Inches;
    const auto convert = [unit](double& length) { length = toInches(length, unit); };
    convert(drawn.measurements.length);
    convert(drawn.measurements.kerf);
    convert(drawn.measurements.ripThickness);
    convert(drawn.thickness);
    for (LayerValues& layer : drawn.layers)
        convert(layer.width);
    for (double* length : {&drawn.figures.totalWidth, &drawn.figures.pitch, &drawn.figures.leftover,
                           &drawn.figures.bladeWaste, &drawn.shownLeftover})
        convert(*length);
    EndGrainBoard& board = drawn.endGrain;
    for (double* length : {&board.thickness, &board.width, &board.amount, &board.largestSlide, &board.slidWidth})
        convert(*length);
    for (double& bound : board.bounds)
        convert(bound);
    if (drawn.second) {
        SecondFigures& second = *drawn.second;
        for (double* length : {&second.ripThickness, &second.kerf, &second.pitch, &second.bladeWaste, &second.leftover,
                               &second.amount, &second.largestSlide, &second.length, &second.width, &second.thickness})
            convert(*length);
    }
    placeCanvases(drawn, drawn.scale);
    return drawn;
}

} // namespace

const Evaluation& drawnInInches(const Evaluation& run)
{
    return run.inInches ? *run.inInches : run;
}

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
    run.unit = design.unit;
    run.scale = design.viewScale;
    // Twips per unit of the lengths: the sizes checked here are those the
    // inch figures give to within a pixel, and are made exact below.
    const double scale = design.viewScale / unitsPerInch(design.unit);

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
    if (design.unit != LengthUnit::Inches) {
        auto drawn = std::make_shared<const Evaluation>(inInches(run));
        for (const QSizeF size : {drawn->edgeGrainSize, drawn->endGrainSize, drawn->finalSize}) {
            if (!fitsCanvasLimits(canvasPixels(size)))
                return Failure {FieldId(), tooLargeCause()};
        }
        if (!fitsCanvasLimits(canvasPixels(drawn->edgeGrainSize), canvasPixels(drawn->endGrainSize)))
            return Failure {FieldId(), tooLargeCause()};
        run.edgeGrainSize = drawn->edgeGrainSize;
        run.endGrainSize = drawn->endGrainSize;
        run.finalSize = drawn->finalSize;
        run.inInches = std::move(drawn);
    }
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
