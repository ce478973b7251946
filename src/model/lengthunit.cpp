#include "model/lengthunit.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

#include "model/conversions.h"

namespace {

constexpr std::array<double, 23> exactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// To 15 significant digits, as toText writes it: the product or quotient
// by 25.4 loses its last bit of noise. A whole number of 15 or 16 digits
// over a power of ten that doubles hold exactly divides to the nearest
// double of that decimal, as reading its text would give; beyond those
// the text is written and read.
double fifteenDigits(double value)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    const double magnitude = std::abs(value);
    if (magnitude >= 1e-7 && magnitude < 1e14) {
        const int digits = 14 - int(std::floor(std::log10(magnitude)));
        if (digits >= 0 && digits <= 22) {
            const double power = exactPowersOfTen[std::size_t(digits)];
            return std::round(value * power) / power;
        }
    }
    return toNumber(toText(value)).value_or(value);
}

} // namespace

QString unitSuffix(LengthUnit unit)
{
    return unit == LengthUnit::Millimetres ? QCoreApplication::translate("LengthUnit", "mm")
                                           : QCoreApplication::translate("LengthUnit", "in");
}

QString unitKeyword(LengthUnit unit)
{
    return unit == LengthUnit::Millimetres ? QStringLiteral("mm") : QStringLiteral("in");
}

double unitsPerInch(LengthUnit unit)
{
    return unit == LengthUnit::Millimetres ? millimetresPerInch : 1;
}

double toInches(double value, LengthUnit unit)
{
    return unit == LengthUnit::Millimetres ? fifteenDigits(value / millimetresPerInch) : value;
}

double fromInches(double inches, LengthUnit unit)
{
    return unit == LengthUnit::Millimetres ? fifteenDigits(inches * millimetresPerInch) : inches;
}

int measuringSteps(LengthUnit unit)
{
    return unit == LengthUnit::Millimetres ? 1 : 16;
}

double convertedLength(double value, LengthUnit from, LengthUnit to)
{
    if (from == to)
        return value;
    return to == LengthUnit::Millimetres ? value * millimetresPerInch : value / millimetresPerInch;
}
