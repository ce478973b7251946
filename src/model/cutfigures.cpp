#include "model/cutfigures.h"

#include <algorithm>
#include <cmath>

#include "model/conversions.h"
#include "model/exactdecimal.h"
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
        const std::optional<double> width = design.layers.at(i).widthNumber();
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

namespace {

std::optional<ExactDecimal> exactpitch(const Measurements& measurements)
{
    const std::optional<ExactDecimal> kerf = ExactDecimal::fromdouble(measurements.kerf);
    const std::optional<ExactDecimal> ripthickness = ExactDecimal::fromdouble(measurements.ripthickness);
    if (!kerf || !ripthickness)
        return std::nullopt;
    return kerf->plus(*ripthickness);
}

// Above this a count is no longer a whole double.
constexpr double largestwhole = 9007199254740992.0; // 2^53

} // namespace

CutFigures exactcutfigures(const CutFigures& floating, const Measurements& measurements)
{
    const std::optional<ExactDecimal> length = ExactDecimal::fromdouble(measurements.length);
    const std::optional<ExactDecimal> kerf = ExactDecimal::fromdouble(measurements.kerf);
    const std::optional<ExactDecimal> pitch = exactpitch(measurements);
    if (!length || !kerf || !pitch)
        return floating;
    const std::optional<ExactDecimal::Integer> strips = length->truncateddivision(*pitch);
    if (!strips || *strips > ExactDecimal::Integer(largestwhole) || *strips < -ExactDecimal::Integer(largestwhole))
        return floating;
    const ExactDecimal count = ExactDecimal::frominteger(*strips);
    const std::optional<ExactDecimal> used = pitch->times(count);
    const std::optional<ExactDecimal> leftover = used ? length->minus(*used) : std::nullopt;
    const std::optional<ExactDecimal> bladewaste = kerf->times(count);
    if (!leftover || !bladewaste)
        return floating;
    CutFigures figures = floating;
    figures.strips = double(*strips);
    figures.leftover = leftover->todouble();
    figures.bladewaste = bladewaste->todouble();
    if (figures.leftover == 0)
        figures.leftover = 0; // no "-0"
    if (figures.bladewaste == 0)
        figures.bladewaste = 0;
    return figures;
}

std::optional<double> exactpanellength(double strips, const Measurements& measurements)
{
    const std::optional<ExactDecimal> pitch = exactpitch(measurements);
    const std::optional<ExactDecimal> count = ExactDecimal::fromdouble(std::max(strips, 0.0));
    const std::optional<ExactDecimal> sixteen = ExactDecimal::fromdouble(16);
    if (!pitch || !count || !(pitch->todouble() > 0))
        return std::nullopt;
    // The length L in sixteenths s gives trunc(L / pitch) >= strips exactly
    // when s >= 16 x strips x pitch.
    const std::optional<ExactDecimal> needed = count->times(*pitch);
    const std::optional<ExactDecimal> insixteenths = needed ? needed->times(*sixteen) : std::nullopt;
    const std::optional<ExactDecimal::Integer> sixteenths = insixteenths ? insixteenths->ceiling() : std::nullopt;
    if (!sixteenths || *sixteenths > ExactDecimal::Integer(largestwhole))
        return std::nullopt;
    return double(*sixteenths) / 16;
}
