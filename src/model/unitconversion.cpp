/*
 * Converts measurement texts between inches and millimetres, and builds the starting figures for
 * each unit. A length is first worked out in decimal digits, so a stored text picks up no binary
 * rounding; when the exact forms cannot hold the digits, the same sum is done in doubles.
 * Converting a whole design runs its measurement texts one by one through that same path, on a
 * copy.
 */
#include "model/unitconversion.h"

#include <cmath>
#include <optional>

#include "model/conversions.h"
#include "model/exactdecimal.h"

namespace {

using Integer = ExactDecimal::Integer;

// 25.4 mm to the inch, and the same as the ratio 254 / 10 for the exact forms.
constexpr double millimetresPerInch = 25.4;
// Held as digits because a double only comes near 25.4.
const ExactDecimal exactMillimetresPerInch = ExactDecimal::fromScaled(254, -1);

// mm x multiplier / 254 to the nearest whole number: the count of 1/64 in
// for a multiplier of 640, of 1/10000 in for 100000.
std::optional<Integer> roundedInchSteps(const ExactDecimal& millimetres, Integer multiplier)
{
    // Multiplying before dividing leaves the division by 254 as the one step that rounds.
    const std::optional<ExactDecimal> scaled = millimetres.times(ExactDecimal::fromInteger(multiplier));
    if (!scaled)
        return std::nullopt;
    return scaled->roundedDivision(ExactDecimal::fromInteger(254));
}

std::optional<QString> exactMillimetres(const QString& inches)
{
    const std::optional<ExactDecimal> value = ExactDecimal::fromText(inches);
    if (!value)
        return std::nullopt;
    const std::optional<ExactDecimal> product = value->times(exactMillimetresPerInch);
    if (!product)
        return std::nullopt;
    return product->toText();
}

std::optional<QString> exactInches(const QString& millimetres, InchRounding rounding)
{
    const std::optional<ExactDecimal> value = ExactDecimal::fromText(millimetres);
    if (!value)
        return std::nullopt;
    if (rounding == InchRounding::FourDecimals) {
        // 10^4 / 25.4 = 100000 / 254
        const std::optional<Integer> steps = roundedInchSteps(*value, 100000);
        if (!steps)
            return std::nullopt;
        // 38 mm: 3800000 / 254 = 14960.6, so 14961 steps, written 1.4961.
        return ExactDecimal::fromScaled(*steps, -4).toText();
    }
    // 64 / 25.4 = 640 / 254; n / 64 = n x 15625 / 10^6
    const std::optional<Integer> steps = roundedInchSteps(*value, 640);
    Integer mantissa = 0;
    // The empty case must be tested first, since the product reads the steps. 19 mm: 12160 / 254 =
    // 47.9, so 48 steps; 48 x 15625 = 750000, written 0.75.
    if (!steps || __builtin_mul_overflow(*steps, Integer(15625), &mantissa))
        return std::nullopt;
    return ExactDecimal::fromScaled(mantissa, -6).toText();
}

// For a text with more digits than the exact forms hold: the nearest double.
QString approximateLength(double value, LengthUnit to, InchRounding rounding)
{
    if (to == LengthUnit::Millimetres)
        return toText(value * millimetresPerInch);
    const double steps = rounding == InchRounding::FourDecimals ? 10000 : 64;
    const double scaled = value * steps / millimetresPerInch;
    // A huge value can overflow once multiplied by the steps though its plain quotient still fits.
    // Doubles that large lie much further apart than one step, so leaving out the rounding loses
    // nothing.
    if (!std::isfinite(scaled))
        return toText(value / millimetresPerInch);
    return toText(roundHalfEven(scaled) / steps);
}

} // namespace

QString convertedLength(const QString& text, LengthUnit from, LengthUnit to, InchRounding rounding)
{
    const std::optional<double> value = toNumber(text);
    if (from == to || !value)
        return text;
    const std::optional<QString> exact =
        to == LengthUnit::Millimetres ? exactMillimetres(text) : exactInches(text, rounding);
    return exact ? *exact : approximateLength(*value, to, rounding);
}

Design convertDesignUnits(const Design& design, LengthUnit target, InchRounding rounding)
{
    Design converted = design;
    const LengthUnit from = design.unit;
    const auto convert = [from, target, rounding](QString& text) {
        text = convertedLength(text, from, target, rounding);
    };
    convert(converted.thickness);
    convert(converted.length);
    convert(converted.kerf);
    convert(converted.ripThickness);
    for (Layer& layer : converted.layers)
        convert(layer.width);
    convert(converted.slide.amount);
    if (converted.second) {
        convert(converted.second->ripThickness);
        convert(converted.second->slide.amount);
    }
    converted.unit = target;
    return converted;
}

Design startingDesign(LengthUnit unit)
{
    // Inches need no branch: the default-constructed design is the answer.
    Design design;
    if (unit == LengthUnit::Millimetres) {
        design.thickness = QStringLiteral("38");
        design.length = QStringLiteral("500");
        design.kerf = QStringLiteral("3");
        design.ripThickness = QStringLiteral("32");
        design.unit = unit;
    }
    return design;
}

SecondGlueUp defaultSecondGlueUp(LengthUnit unit)
{
    SecondGlueUp second;
    if (unit == LengthUnit::Millimetres)
        second.ripThickness = QStringLiteral("32");
    return second;
}

QString withDecimalPoint(const QString& text)
{
    // "1,234.5" and "1,2,3" stay as they are, while "1,234" becomes "1.234": a lone comma is taken
    // as the decimal one.
    if (text.count(u',') != 1 || text.contains(u'.'))
        return text;
    QString pointed = text;
    pointed.replace(u',', u'.');
    return pointed;
}
