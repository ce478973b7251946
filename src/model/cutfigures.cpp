/*
 * Works out how many strips a panel yields when it is crosscut and what is lost, then words the
 * results. The design's texts become numbers first, the layer widths apart from the other
 * measurements; from these come pitch, strip count, leftover and blade waste in doubles, and the
 * figures then go into the result texts. A step that fails returns the first failure it meets
 * instead of a partial result. Two further functions work in exact decimals: one replaces figures
 * already computed in doubles, the other goes backwards from a wanted strip count to a panel
 * length.
 */
#include "model/cutfigures.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "model/conversions.h"
#include "model/exactdecimal.h"
#include "model/failures.h"

// Reads length, kerf and ripping thickness in that order, so with several bad texts the first of
// them is the one reported. The panel's thickness is not among them; resultTexts reads it.
Result<Measurements> convertMeasurements(const Design& design)
{
    const Result<double> length = fieldNumber(design.length, FieldId::length());
    if (!length)
        return length.failure();
    const Result<double> kerf = fieldNumber(design.kerf, FieldId::kerf());
    if (!kerf)
        return kerf.failure();
    const Result<double> ripThickness = fieldNumber(design.ripThickness, FieldId::ripThickness());
    if (!ripThickness)
        return ripThickness.failure();
    return Measurements {*length, *kerf, *ripThickness};
}

Result<LayerWidths> checkedWidths(const Design& design)
{
    LayerWidths result;
    result.widths.reserve(design.layers.size());
    for (int i = 0; i < design.layerCount(); ++i) {
        const std::optional<double> width = design.layers.at(i).widthNumber();
        if (!width)
            return notNumberFailure(FieldId::layerWidth(i + 1));
        result.widths.push_back(*width);
        result.total += *width;
        // The running total is tested at each layer, so the failure points at the layer whose
        // width pushed it out of range.
        if (!std::isfinite(result.total))
            return tooLargeFailure(FieldId::layerWidth(i + 1), Figure::TotalWidth);
    }
    return result;
}

Result<double> totalWidth(const Design& design)
{
    const Result<LayerWidths> widths = checkedWidths(design);
    if (!widths)
        return widths.failure();
    return widths->total;
}

Result<double> stripCount(double length, double pitch)
{
    // Tested before the division, which would otherwise give infinity or NaN and be reported as a
    // strip count too large.
    if (pitch == 0)
        return zeroPitchFailure();
    const double quotient = length / pitch;
    if (!std::isfinite(quotient))
        return tooLargeFailure(FieldId::length(), Figure::Strips);
    // Only whole strips count: 20 / 1.625 is about 12.3 and gives 12.
    return std::trunc(quotient);
}

Result<CutFigures> cutFigures(const Design& design, const Measurements& measurements)
{
    const Result<double> width = totalWidth(design);
    if (!width)
        return width.failure();
    return cutFigures(*width, measurements);
}

Result<CutFigures> cutFigures(double totalWidth, const Measurements& measurements)
{
    const double length = measurements.length;
    const double kerf = measurements.kerf;

    CutFigures figures;
    figures.totalWidth = totalWidth;

    figures.pitch = kerf + measurements.ripThickness;
    if (!std::isfinite(figures.pitch))
        return tooLargeFailure(FieldId::ripThickness(), Figure::Pitch);
    const Result<double> strips = stripCount(length, figures.pitch);
    if (!strips)
        return strips.failure();
    figures.strips = *strips;

    // With length 20, kerf 0.125 and ripping thickness 1.5 the pitch is 1.625 and the count 12, so
    // 20 - 19.5 = 0.5 is left over and 0.125 x 12 = 1.5 goes to the blade.
    figures.leftover = length - figures.pitch * figures.strips;
    if (!std::isfinite(figures.leftover))
        return tooLargeFailure(FieldId::length(), Figure::Leftover);

    figures.bladeWaste = kerf * figures.strips;
    if (!std::isfinite(figures.bladeWaste))
        return tooLargeFailure(FieldId::kerf(), Figure::BladeWaste);
    return figures;
}

Result<ResultTexts> resultTexts(const Design& design, const CutFigures& figures)
{
    const Result<double> thickness = fieldNumber(design.thickness, FieldId::thickness());
    if (!thickness)
        return thickness.failure();
    return resultTexts(design, *thickness, figures);
}

Result<ResultTexts> resultTexts(const Design& design, double thickness, const CutFigures& figures)
{
    // Each strip adds one panel thickness to the end-grain board's length: 12 strips of 0.75 make
    // 9.
    const double endGrainLength = thickness * figures.strips;
    if (!std::isfinite(endGrainLength))
        return tooLargeFailure(FieldId::thickness(), Figure::EndGrainLength);
    // Rounded for the text only, the figures keep their full value: 0.1875 becomes 187.5, then
    // 188, and shows as 0.188.
    const std::optional<double> bladeWaste = roundToThreeDecimals(figures.bladeWaste);
    if (!bladeWaste)
        return tooLargeFailure(FieldId::kerf(), Figure::BladeWaste);
    const std::optional<double> leftover = roundToThreeDecimals(figures.leftover);
    if (!leftover)
        return tooLargeFailure(FieldId::length(), Figure::Leftover);

    //: The panel's width, and the end-grain board's, as the result texts write it
    const QString width = QCoreApplication::translate("CutFigures", "Width = %1").arg(toText(figures.totalWidth));
    // The order is fixed: length, width and thickness of the panel, the same three of the
    // end-grain board, then strips, blade waste and leftover. Measurements the user typed are
    // shown as typed, computed ones go through toText.
    return ResultTexts {
        //: The length of the panel before it is crosscut, and of the end-grain board
        QCoreApplication::translate("CutFigures", "Length = %1").arg(design.length),
        width,
        //: The thickness of the panel, and of the end-grain board (the ripping thickness)
        QCoreApplication::translate("CutFigures", "Thickness = %1").arg(design.thickness),
        QCoreApplication::translate("CutFigures", "Length = %1").arg(toText(endGrainLength)),
        width,
        QCoreApplication::translate("CutFigures", "Thickness = %1").arg(design.ripThickness),
        QCoreApplication::translate("CutFigures", "# of strips able to be cut = %1").arg(toText(figures.strips)),
        QCoreApplication::translate("CutFigures", "Amount wasted from blade = %1").arg(toText(*bladeWaste)),
        QCoreApplication::translate("CutFigures", "Width of Leftover Strip = %1").arg(toText(*leftover)),
    };
}

namespace {

std::optional<ExactDecimal> exactPitch(const Measurements& measurements)
{
    const std::optional<ExactDecimal> kerf = ExactDecimal::fromDouble(measurements.kerf);
    const std::optional<ExactDecimal> ripThickness = ExactDecimal::fromDouble(measurements.ripThickness);
    if (!kerf || !ripThickness)
        return std::nullopt;
    return kerf->plus(*ripThickness);
}

// Above this a count is no longer a whole double.
constexpr double largestWhole = 9007199254740992.0; // 2^53

} // namespace

// Redoes the count, leftover and blade waste from the measurements without the rounding of double
// arithmetic, where a quotient just under a whole number would lose a strip. When a step gives no
// result, the floating figures come back whole, so exact and floating values of these three are
// never mixed.
CutFigures exactCutFigures(const CutFigures& floating, const Measurements& measurements)
{
    const std::optional<ExactDecimal> length = ExactDecimal::fromDouble(measurements.length);
    const std::optional<ExactDecimal> kerf = ExactDecimal::fromDouble(measurements.kerf);
    const std::optional<ExactDecimal> pitch = exactPitch(measurements);
    if (!length || !kerf || !pitch)
        return floating;
    const std::optional<ExactDecimal::Integer> strips = length->truncatedDivision(*pitch);
    if (!strips || *strips > ExactDecimal::Integer(largestWhole) || *strips < -ExactDecimal::Integer(largestWhole))
        return floating;
    const ExactDecimal count = ExactDecimal::fromInteger(*strips);
    const std::optional<ExactDecimal> used = pitch->times(count);
    const std::optional<ExactDecimal> leftover = used ? length->minus(*used) : std::nullopt;
    const std::optional<ExactDecimal> bladeWaste = kerf->times(count);
    if (!leftover || !bladeWaste)
        return floating;
    // The copy keeps the total width and the pitch as they were computed in doubles.
    CutFigures figures = floating;
    figures.strips = double(*strips);
    figures.leftover = leftover->toDouble();
    figures.bladeWaste = bladeWaste->toDouble();
    // Negative zero compares equal to 0, so this assignment can change nothing but the sign.
    if (figures.leftover == 0)
        figures.leftover = 0; // no "-0"
    if (figures.bladeWaste == 0)
        figures.bladeWaste = 0;
    return figures;
}

// Finds the shortest panel length, in whole steps of 1 / `steps`, that yields the wanted strips.
// With 3 strips, kerf 0.1, ripping thickness 1.5 and 16 steps, 3 x 1.6 x 16 = 76.8 is raised to
// 77, so the length is 77 / 16 = 4.8125. `steps` is also the final divisor, so it must not be 0.
std::optional<double> exactPanelLength(double strips, const Measurements& measurements, int steps)
{
    const std::optional<ExactDecimal> pitch = exactPitch(measurements);
    // A count below 0 is taken as 0, which asks for a length of 0.
    const std::optional<ExactDecimal> count = ExactDecimal::fromDouble(std::max(strips, 0.0));
    const std::optional<ExactDecimal> sixteen = ExactDecimal::fromDouble(steps);
    // The local `sixteen` holds whatever `steps` is. The pitch must be above 0, since otherwise a
    // longer panel would not yield more strips.
    if (!pitch || !count || !sixteen || !(pitch->toDouble() > 0))
        return std::nullopt;
    // The length L in sixteenths s gives trunc(L / pitch) >= strips exactly
    // when s >= 16 x strips x pitch.
    const std::optional<ExactDecimal> needed = count->times(*pitch);
    const std::optional<ExactDecimal> inSixteenths = needed ? needed->times(*sixteen) : std::nullopt;
    const std::optional<ExactDecimal::Integer> sixteenths = inSixteenths ? inSixteenths->ceiling() : std::nullopt;
    if (!sixteenths || *sixteenths > ExactDecimal::Integer(largestWhole))
        return std::nullopt;
    return double(*sixteenths) / steps;
}
