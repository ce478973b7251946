#include "model/measuretext.h"

#include <QRegularExpression>

#include <cmath>

#include "model/conversions.h"
#include "model/lengthunit.h"

namespace {


std::optional<QString> finiteText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return toText(value);
}

// "3/4", "1 1/2", "1-1/2", each with an optional inch mark or "in".
std::optional<double> fractionValue(const QString& text)
{
    // Only spaces count as blanks, as around a plain number.
    static const QRegularExpression form(QStringLiteral(R"(^ *([+-]?)(?:(\d+)(?: +|-))?(\d+)/(\d+) *(?:"|in)? *$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Runs of digits are numbers to toNumber; only too many of them fail.
    const std::optional<double> whole = match.capturedLength(2) > 0 ? toNumber(match.captured(2)) : 0.0;
    const std::optional<double> numerator = toNumber(match.captured(3));
    const std::optional<double> denominator = toNumber(match.captured(4));
    if (!whole || !numerator || !denominator || *denominator == 0)
        return std::nullopt;
    const double value = *whole + *numerator / *denominator;
    return match.captured(1) == u"-" ? -value : value;
}

// A decimal number with a unit: "19mm", "1.9 cm", "1.5\"", "1.5in", "2 in",
// in the unit asked for.
std::optional<double> unitValue(const QString& text, LengthUnit asked)
{
    static const QRegularExpression form(QStringLiteral(R"(^ *([^ ]+?) *(mm|cm|"|in) *$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<double> number = toNumber(match.captured(1));
    if (!number)
        return std::nullopt;
    const QString unit = match.captured(2).toLower();
    const bool inMillimetres = asked == LengthUnit::Millimetres;
    if (unit == u"mm")
        return inMillimetres ? *number : *number / millimetresPerInch;
    if (unit == u"cm") // through millimetres, so that 1.9cm and 19mm read alike
        return inMillimetres ? *number * 10 : *number * 10 / millimetresPerInch;
    return inMillimetres ? *number * millimetresPerInch : *number;
}

} // namespace

std::optional<QString> convertedMeasurement(const QString& text, LengthUnit unit)
{
    if (toNumber(text))
        return std::nullopt;
    if (const std::optional<double> value = fractionValue(text))
        return finiteText(unit == LengthUnit::Millimetres ? *value * millimetresPerInch : *value);
    if (const std::optional<double> value = unitValue(text, unit))
        return finiteText(*value);
    return std::nullopt;
}
