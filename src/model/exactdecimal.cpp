#include "model/exactdecimal.h"

#include <QLocale>
#include <QString>

#include <cmath>

namespace {

using Integer = ExactDecimal::Integer;

// value x 10^times, or false when it would not fit.
bool scaledUp(Integer value, int times, Integer& result)
{
    result = value;
    for (int i = 0; i < times; ++i) {
        if (__builtin_mul_overflow(result, Integer(10), &result))
            return false;
    }
    return true;
}

QString integerText(Integer value)
{
    if (value == 0)
        return QStringLiteral("0");
    const bool negative = value < 0;
    QString digits;
    while (value != 0) {
        const int digit = int(value % 10);
        digits.prepend(QChar(u'0' + (negative ? -digit : digit)));
        value /= 10;
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

} // namespace

std::optional<ExactDecimal> ExactDecimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // "1.3", "1e-05", "1.4000000000000001": the shortest text that reads
    // back as the same double.
    const QString text = QString::number(value, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    QString digits = text.left(e);
    int exponent = text.mid(e + 1).toInt();
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        exponent -= int(digits.size() - point - 1);
        digits.remove(point, 1);
    }
    // At most 17 significant digits: always fits.
    bool ok = false;
    const qlonglong mantissa = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return ExactDecimal(mantissa, exponent);
}

bool ExactDecimal::aligned(const ExactDecimal& a, const ExactDecimal& b, Integer& ma, Integer& mb, int& exponent)
{
    exponent = std::min(a.m_exponent, b.m_exponent);
    // A zero takes any exponent.
    if (a.m_mantissa == 0) {
        ma = 0;
        exponent = b.m_exponent;
        mb = b.m_mantissa;
        return true;
    }
    if (b.m_mantissa == 0) {
        mb = 0;
        exponent = a.m_exponent;
        ma = a.m_mantissa;
        return true;
    }
    // Exponents far apart would take more digits than the integer holds.
    constexpr int mostDigits = 38;
    if (a.m_exponent - exponent > mostDigits || b.m_exponent - exponent > mostDigits)
        return false;
    return scaledUp(a.m_mantissa, a.m_exponent - exponent, ma) && scaledUp(b.m_mantissa, b.m_exponent - exponent, mb);
}

std::optional<ExactDecimal> ExactDecimal::plus(const ExactDecimal& other) const
{
    Integer a = 0;
    Integer b = 0;
    int exponent = 0;
    Integer sum = 0;
    if (!aligned(*this, other, a, b, exponent) || __builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return ExactDecimal(sum, exponent);
}

std::optional<ExactDecimal> ExactDecimal::minus(const ExactDecimal& other) const
{
    Integer a = 0;
    Integer b = 0;
    int exponent = 0;
    Integer difference = 0;
    if (!aligned(*this, other, a, b, exponent) || __builtin_sub_overflow(a, b, &difference))
        return std::nullopt;
    return ExactDecimal(difference, exponent);
}

std::optional<ExactDecimal> ExactDecimal::times(const ExactDecimal& other) const
{
    Integer product = 0;
    if (__builtin_mul_overflow(m_mantissa, other.m_mantissa, &product))
        return std::nullopt;
    return ExactDecimal(product, m_exponent + other.m_exponent);
}

std::optional<Integer> ExactDecimal::truncatedDivision(const ExactDecimal& divisor) const
{
    Integer a = 0;
    Integer b = 0;
    int exponent = 0;
    if (divisor.m_mantissa == 0 || !aligned(*this, divisor, a, b, exponent))
        return std::nullopt;
    return a / b;
}

std::optional<Integer> ExactDecimal::ceiling() const
{
    if (m_exponent >= 0) {
        Integer whole = 0;
        if (m_exponent > 38 || !scaledUp(m_mantissa, m_exponent, whole))
            return std::nullopt;
        return whole;
    }
    Integer unit = 0;
    if (-m_exponent > 38 || !scaledUp(1, -m_exponent, unit))
        return std::nullopt;
    Integer whole = m_mantissa / unit;
    if (m_mantissa % unit != 0 && m_mantissa > 0)
        ++whole;
    return whole;
}

double ExactDecimal::toDouble() const
{
    // Read back as text: the conversion rounds correctly.
    return (integerText(m_mantissa) + QLatin1Char('e') + QString::number(m_exponent)).toDouble();
}
