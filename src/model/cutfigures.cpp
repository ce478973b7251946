#include "model/cutfigures.h"

#include <cmath>

#include "model/conversions.h"
#include "model/failures.h"

Result<Measurements> convertmeasurements(const Design& design)
{
    const Result<double> length = fieldNumber(design.length, FieldId::length());
    if (!length)
        return length.failure();
    const Result<double> kerf = fieldNumber(design.kerf, FieldId::kerf());
    if (!kerf)
        return kerf.failure();
    const Result<double> ripthickness = fieldNumber(design.ripthickness, FieldId::ripThickness());
    if (!ripthickness)
        return ripthickness.failure();
    return Measurements {*length, *kerf, *ripthickness};
}

Result<LayerWidths> checkedwidths(const Design& design)
{
    LayerWidths result;
    result.widths.reserve(design.layers.size());
    for (int i = 0; i < design.layerindex(); ++i) {
        const std::optional<double> width = tonumber(design.layers.at(i).width);
        if (!width)
            return notNumberFailure(FieldId::layerWidth(i + 1));
        result.widths.push_back(*width);
        result.total += *width;
        if (!std::isfinite(result.total))
            return tooLargeFailure(FieldId::layerWidth(i + 1), Figure::TotalWidth);
    }
    return result;
}

Result<double> totalwidth(const Design& design)
{
    const Result<LayerWidths> widths = checkedwidths(design);
    if (!widths)
        return widths.failure();
    return widths->total;
}

Result<double> stripcount(double length, double pitch)
{
    if (pitch == 0)
        return zeroPitchFailure();
    const double quotient = length / pitch;
    if (!std::isfinite(quotient))
        return tooLargeFailure(FieldId::length(), Figure::Strips);
    return std::trunc(quotient);
}

Result<CutFigures> cutfigures(const Design& design, const Measurements& measurements)
{
    const Result<double> width = totalwidth(design);
    if (!width)
        return width.failure();
    return cutfigures(*width, measurements);
}

Result<CutFigures> cutfigures(double totalwidth, const Measurements& measurements)
{
    const double length = measurements.length;
    const double kerf = measurements.kerf;

    CutFigures figures;
    figures.totalwidth = totalwidth;

    figures.pitch = kerf + measurements.ripthickness;
    if (!std::isfinite(figures.pitch))
        return tooLargeFailure(FieldId::ripThickness(), Figure::Pitch);
    const Result<double> strips = stripcount(length, figures.pitch);
    if (!strips)
        return strips.failure();
    figures.strips = *strips;

    figures.leftover = length - figures.pitch * figures.strips;
    if (!std::isfinite(figures.leftover))
        return tooLargeFailure(FieldId::length(), Figure::Leftover);

    figures.bladewaste = kerf * figures.strips;
    if (!std::isfinite(figures.bladewaste))
        return tooLargeFailure(FieldId::kerf(), Figure::BladeWaste);
    return figures;
}

Result<ResultTexts> resulttexts(const Design& design, const CutFigures& figures)
{
    const Result<double> thickness = fieldNumber(design.thickness, FieldId::thickness());
    if (!thickness)
        return thickness.failure();
    return resulttexts(design, *thickness, figures);
}

Result<ResultTexts> resulttexts(const Design& design, double thickness, const CutFigures& figures)
{
    const double endgrainlength = thickness * figures.strips;
    if (!std::isfinite(endgrainlength))
        return tooLargeFailure(FieldId::thickness(), Figure::EndGrainLength);
    const std::optional<double> bladewaste = roundthree(figures.bladewaste);
    if (!bladewaste)
        return tooLargeFailure(FieldId::kerf(), Figure::BladeWaste);
    const std::optional<double> leftover = roundthree(figures.leftover);
    if (!leftover)
        return tooLargeFailure(FieldId::length(), Figure::Leftover);

    const QString width = QStringLiteral("Width = ") + totext(figures.totalwidth);
    return ResultTexts {
        QStringLiteral("Length = ") + design.length,
        width,
        QStringLiteral("Thickness = ") + design.thickness,
        QStringLiteral("Length = ") + totext(endgrainlength),
        width,
        QStringLiteral("Thickness = ") + design.ripthickness,
        QStringLiteral("# of strips able to be cut = ") + totext(figures.strips),
        QStringLiteral("Amount wasted from blade = ") + totext(*bladewaste),
        QStringLiteral("Width of Leftover Strip = ") + totext(*leftover),
    };
}
