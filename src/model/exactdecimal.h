#pragma once

#include <QString>

#include <optional>

// A decimal number held exactly, mantissa x 10^exponent, for the counts
// that the shop steps must get right: 14 / (1.3 + 0.1) is 10 here, where
// doubles give 9.something. A number comes from a double through its
// shortest decimal form, which is the text the user typed for any text of
// up to 15 digits. Every operation gives nothing when the result would not
// fit; callers then fall back to floating point.
class ExactDecimal
{
public:
    __extension__ using Integer = __int128;

    static std::optional<ExactDecimal> fromDouble(double value);
    static ExactDecimal fromInteger(Integer value) { return ExactDecimal(value, 0); }
    // mantissa x 10^exponent.
    static ExactDecimal fromScaled(Integer mantissa, int exponent) { return ExactDecimal(mantissa, exponent); }
    // A text that toNumber reads, digit for digit whatever its length;
    // nothing for any other text and for one whose digits do not fit.
    static std::optional<ExactDecimal> fromText(const QString& text);

    std::optional<ExactDecimal> plus(const ExactDecimal& other) const;
    std::optional<ExactDecimal> minus(const ExactDecimal& other) const;
    std::optional<ExactDecimal> times(const ExactDecimal& other) const;
    // The quotient truncated toward zero; nothing for a divisor of 0.
    std::optional<Integer> truncatedDivision(const ExactDecimal& divisor) const;
    // The nearest whole number to the quotient, an exact half to the even
    // neighbour; nothing for a divisor of 0.
    std::optional<Integer> roundedDivision(const ExactDecimal& divisor) const;
    // The smallest whole number at or above this value.
    std::optional<Integer> ceiling() const;
    // The value written out in full, without trailing zeros ("34.925",
    // "-0.5", "508"), in the exponent form toNumber reads ("2.54e+21") where
    // the full form would hold more than 15 zeros.
    QString toText() const;
    // The nearest double.
    double toDouble() const;

private:
    ExactDecimal(Integer mantissa, int exponent) : m_mantissa(mantissa), m_exponent(exponent) {}
    // Both brought to the smaller exponent.
    static bool aligned(const ExactDecimal& a, const ExactDecimal& b, Integer& ma, Integer& mb, int& exponent);

    Integer m_mantissa = 0;
    int m_exponent = 0;
};
