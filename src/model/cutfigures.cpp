#include "model/cutfigures.h"

#include <cmath>

#include "model/conversions.h"
#include "model/failures.h"

Result<Measurements> convertmeasurements(const Design& design)
{
    const Result<double> length = boxnumber(design.length, QStringLiteral("length"));
    if (!length)
        return length.failure();
    const Result<double> kerf = boxnumber(design.kerf, QStringLiteral("kerf"));
    if (!kerf)
        return kerf.failure();
    const Result<double> ripthickness = boxnumber(design.ripthickness, QStringLiteral("ripthickness"));
    if (!ripthickness)
        return ripthickness.failure();
    return Measurements {*length, *kerf, *ripthickness};
}

Result<double> totalwidth(const Design& design)
{
    double sum = 0;
    for (int i = 0; i < design.layerindex(); ++i) {
        const std::optional<double> width = tonumber(design.layers.at(i).width);
        if (!width)
            return notNumberFailure(widthbox(i + 1));
        sum += *width;
        if (!std::isfinite(sum))
            return tooLargeFailure(widthbox(i + 1), Figure::TotalWidth);
    }
    return sum;
}

Result<double> stripcount(double length, double pitch)
{
    if (pitch == 0)
        return zeroPitchFailure();
    const double quotient = length / pitch;
    if (!std::isfinite(quotient))
        return tooLargeFailure(QStringLiteral("length"), Figure::Strips);
    return std::trunc(quotient);
}

Result<CutFigures> cutfigures(const Design& design, const Measurements& measurements)
{
    const double length = measurements.length;
    const double kerf = measurements.kerf;

    CutFigures figures;
    const Result<double> width = totalwidth(design);
    if (!width)
        return width.failure();
    figures.totalwidth = *width;

    figures.pitch = kerf + measurements.ripthickness;
    if (!std::isfinite(figures.pitch))
        return tooLargeFailure(QStringLiteral("ripthickness"), Figure::Pitch);
    const Result<double> strips = stripcount(length, figures.pitch);
    if (!strips)
        return strips.failure();
    figures.strips = *strips;

    figures.leftover = length - figures.pitch * figures.strips;
    if (!std::isfinite(figures.leftover))
        return tooLargeFailure(QStringLiteral("length"), Figure::Leftover);

    figures.bladewaste = kerf * figures.strips;
    if (!std::isfinite(figures.bladewaste))
        return tooLargeFailure(QStringLiteral("kerf"), Figure::BladeWaste);
    return figures;
}

Result<ResultTexts> resulttexts(const Design& design, const CutFigures& figures)
{
    const std::optional<double> thickness = tonumber(design.thickness);
    if (!thickness)
        return notNumberFailure(QStringLiteral("thickness"));
    const double endgrainlength = *thickness * figures.strips;
    if (!std::isfinite(endgrainlength))
        return tooLargeFailure(QStringLiteral("thickness"), Figure::EndGrainLength);

    const QString width = QStringLiteral("Width = ") + totext(figures.totalwidth);
    return ResultTexts {
        QStringLiteral("Length = ") + design.length,                                      // Label12
        width,                                                                             // Label13
        QStringLiteral("Thickness = ") + design.thickness,                                // Label14
        QStringLiteral("Length = ") + totext(endgrainlength),                             // Label15
        width,                                                                             // Label16
        QStringLiteral("Thickness = ") + design.ripthickness,                             // Label17
        QStringLiteral("# of strips able to be cut = ") + totext(figures.strips),         // Label18
        QStringLiteral("Amount wasted from blade = ") + totext(roundthree(figures.bladewaste)), // Label19
        QStringLiteral("Width of Leftover Strip = ") + totext(roundthree(figures.leftover)),   // Label20
    };
}
