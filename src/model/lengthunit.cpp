#include "model/lengthunit.h"

#include <QCoreApplication>

#include <cmath>

#include "model/conversions.h"

namespace {

// To 15 significant digits, as toText writes it: the product or quotient
// by 25.4 loses its last bit of noise.
double fifteenDigits(double value)
{
    if (!std::isfinite(value))
        return value;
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
