/*
 * Does decimal arithmetic without rounding, on numbers held as an integer mantissa times a power
 * of ten. Texts and doubles are turned into that form, sums, differences and divisions first bring
 * both operands to one exponent, and the result is written back as text or read as a double. A
 * step whose integers would overflow gives no value instead of a wrong one, so callers must test
 * each optional. Results keep whatever exponent they come out with, and trailing zeros are dropped
 * only on reading and writing text.
 */
#include "model/exactdecimal.h"

#include <QLocale>
#include <QString>

#include <cmath>

#include "model/conversions.h"

namespace {

using Integer = ExactDecimal::Integer;

// value x 10^times, or false when it would not fit.
bool scaledUp(Integer value, int times, Integer& result)
{
    // On failure the result holds a partly scaled number, which callers must discard.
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
    // The digits are taken from the value with its sign, because negating the smallest Integer
    // would overflow. For -42 the remainders are -2 and -4, each negated singly, and the sign is
    // put in front at the end.
    const bool negative = value < 0;
    QString digits;
    while (value != 0) {
        const int digit = int(value % 10);
        digits.prepend(QChar(u'0' + (negative ? -digit : digit)));
        value /= 10;
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

// The most digits an Integer always holds.
constexpr int mostDigits = 38;

// Beyond this many zeros a number is written with an exponent.
constexpr qsizetype mostZeros = 15;

} // namespace

std::optional<ExactDecimal> ExactDecimal::fromText(const QString& text)
{
    // As an example, "-1.250e3" gives the digits 1250 and the exponent -3 + 3 = 0; dropping the
    // last zero leaves -125 x 10^1.
    if (!toNumber(text))
        return std::nullopt;
    // The grammar is checked: only spaces, a sign, digits, one point and an
    // exponent remain to be read.
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    const bool negative = trimmed.startsWith(u'-');
    if (negative || trimmed.startsWith(u'+'))
        ++i;
    QString digits;
    qint64 exponent = 0;
    bool afterPoint = false;
    for (; i < trimmed.size() && trimmed.at(i) != u'e' && trimmed.at(i) != u'E'; ++i) {
        if (trimmed.at(i) == u'.') {
            afterPoint = true;
            continue;
        }
        digits.append(trimmed.at(i));
        if (afterPoint)
            --exponent;
    }
    if (i < trimmed.size()) {
        bool ok = false;
        const qint64 written = trimmed.mid(i + 1).toLongLong(&ok);
        if (!ok || written > 100000 || written < -100000)
            return std::nullopt;
        exponent += written;
    }
    // At once, not zero by zero: a text may hold any number of them.
    qsizetype first = 0;
    // One digit is always left, so "000" becomes "0" and not an empty text.
    while (first < digits.size() - 1 && digits.at(first) == u'0')
        ++first;
    digits = digits.mid(first);
    // Dropping zeros before the length check lets a 1 with fifty zeros pass, as mantissa 1 and
    // exponent 50.
    while (digits.size() > 1 && digits.endsWith(u'0')) {
        digits.chop(1);
        ++exponent;
    }
    // With no more digits than this the loop below cannot overflow, so it needs no check of its
    // own.
    if (digits.size() > mostDigits)
        return std::nullopt;
    Integer mantissa = 0;
    for (const QChar digit : digits)
        mantissa = mantissa * 10 + (digit.unicode() - u'0');
    if (mantissa == 0)
        exponent = 0;
    return ExactDecimal(negative ? -mantissa : mantissa, int(exponent));
}

QString ExactDecimal::toText() const
{
    if (m_mantissa == 0)
        return QStringLiteral("0");
    // Zero has returned above; in this loop it would be divisible by ten for ever.
    Integer mantissa = m_mantissa;
    qint64 exponent = m_exponent;
    while (mantissa % 10 == 0) {
        mantissa /= 10;
        ++exponent;
    }
    const QString sign = mantissa < 0 ? QStringLiteral("-") : QString();
    QString digits = integerText(mantissa);
    // The sign is kept apart so that the point's place counts digits only.
    if (mantissa < 0)
        digits.remove(0, 1);
    const qint64 size = digits.size();
    // The point's place counted from the first digit.
    const qint64 point = size + exponent;
    // Whole numbers: 12 x 10^3 is written "12000".
    if (exponent >= 0 && exponent <= mostZeros)
        return sign + digits + QString(qsizetype(exponent), u'0');
    // The point falls inside the digits: 12345 x 10^-2 has size 5 and point 3, giving "123.45".
    if (exponent < 0 && point > 0)
        return sign + digits.left(qsizetype(point)) + u'.' + digits.mid(qsizetype(point));
    // The point falls at or before the first digit: 5 x 10^-3 has point -2, giving "0.005".
    if (exponent < 0 && -point <= mostZeros)
        return sign + QStringLiteral("0.") + QString(qsizetype(-point), u'0') + digits;
    // As printf's %e writes it: "1e-20", "2.54e+21".
    const qint64 order = point - 1;
    QString text = sign + digits.left(1);
    if (size > 1)
        text += u'.' + digits.mid(1);
    text += order < 0 ? QStringLiteral("e-") : QStringLiteral("e+");
    const QString orderDigits = QString::number(order < 0 ? -order : order);
    return text + (orderDigits.size() < 2 ? QStringLiteral("0") : QString()) + orderDigits;
}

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
    // The smaller exponent is the common one, so both mantissas are only ever multiplied and stay
    // exact: 1.5 and 2 become 15 and 20 with exponent -1.
    exponent = std::min(a.m_exponent, b.m_exponent);
    // A zero takes any exponent.
    if (a.m_mantissa == 0) {
        // Without these two cases a zero with a distant exponent would make a sum fail that needs
        // no scaling at all.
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
    // The sum is not shortened: 1.5 + 0.5 is kept as 20 x 10^-1, and toText writes "2".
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
    // Exponents simply add, so no alignment is needed: 1.2 x 0.5 is 60 x 10^-2.
    return ExactDecimal(product, m_exponent + other.m_exponent);
}

std::optional<Integer> ExactDecimal::truncatedDivision(const ExactDecimal& divisor) const
{
    Integer a = 0;
    Integer b = 0;
    int exponent = 0;
    if (divisor.m_mantissa == 0 || !aligned(*this, divisor, a, b, exponent))
        return std::nullopt;
    // The common power of ten cancels, and integer division cuts towards zero: 7.5 / 2 is 75 / 20,
    // giving 3, and -7.5 / 2 gives -3.
    return a / b;
}

std::optional<Integer> ExactDecimal::roundedDivision(const ExactDecimal& divisor) const
{
    Integer a = 0;
    Integer b = 0;
    int exponent = 0;
    if (divisor.m_mantissa == 0 || !aligned(*this, divisor, a, b, exponent))
        return std::nullopt;
    Integer quotient = a / b;
    // The remainder takes the sign of a, so it is made positive before it is measured against the
    // divisor.
    const Integer rest = a % b < 0 ? -(a % b) : a % b;
    const Integer whole = b < 0 ? -b : b;
    // Compared without doubling the rest, which could overflow.
    const bool pastHalf = rest > whole - rest;
    const bool half = rest == whole - rest;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The direction comes
    // from the operands' signs, because a quotient of 0, as for -0.7, has none.
    if (pastHalf || (half && quotient % 2 != 0))
        quotient += (a < 0) != (b < 0) ? -1 : 1;
    return quotient;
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
    // Division has already cut a negative value upwards, so only a positive one with a remainder
    // needs the step: 2.1 gives 3, -2.1 gives -2.
    if (m_mantissa % unit != 0 && m_mantissa > 0)
        ++whole;
    return whole;
}

double ExactDecimal::toDouble() const
{
    // Read back as text: the conversion rounds correctly.
    return (integerText(m_mantissa) + QLatin1Char('e') + QString::number(m_exponent)).toDouble();
}
