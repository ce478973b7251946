/*
 * Writes an inch value by counting it in parts of 1/denominator, then splitting the count into a
 * whole number and a reduced fraction. In 16ths, 1.36 is 21.76 parts, rounded to 22, which is 1
 * and 6/16; 1.375 is off by 0.015, so the text is "1 3/8 (1.36)".
 */
#include "model/inchfraction.h"

#include <cmath>
#include <numeric>

#include "model/conversions.h"

namespace {

// Beyond this a 64th is lost in the double's own spacing.
constexpr double largestFractionValue = 1e12;

// Half of 1/64: in 64ths the rounding can reach this bound but not pass it, so no decimal follows.
constexpr double largestRoundingShown = 1.0 / 128;

} // namespace

bool isFractionDenominator(int denominator)
{
    return denominator == 16 || denominator == 32 || denominator == 64;
}

QString inchFraction(double value, int denominator)
{
    if (!std::isfinite(value) || std::abs(value) > largestFractionValue || !isFractionDenominator(denominator))
        return toText(value);
    const double parts = roundHalfEven(std::abs(value) * denominator);
    const double whole = std::floor(parts / denominator);
    int numerator = int(parts - whole * denominator);
    int below = denominator;
    const int common = std::gcd(numerator, below);
    if (numerator > 0) {
        numerator /= common;
        below /= common;
    }
    // No sign is written when the parts round to 0: -0.01 in 16ths reads "0 (-0.01)".
    QString text = parts > 0 && value < 0 ? QStringLiteral("-") : QString();
    if (whole > 0 || numerator == 0)
        text += toText(whole);
    if (numerator > 0) {
        if (whole > 0)
            text += QLatin1Char(' ');
        text += QStringLiteral("%1/%2").arg(numerator).arg(below);
    }
    const double shown = std::copysign(parts / denominator, value);
    if (std::abs(shown - value) > largestRoundingShown) {
        const std::optional<double> decimal = roundToThreeDecimals(value);
        text += QStringLiteral(" (%1)").arg(toText(decimal ? *decimal : value));
    }
    return text;
}
