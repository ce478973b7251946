#pragma once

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

    std::optional<ExactDecimal> plus(const ExactDecimal& other) const;
    std::optional<ExactDecimal> minus(const ExactDecimal& other) const;
    std::optional<ExactDecimal> times(const ExactDecimal& other) const;
    // The quotient truncated toward zero; nothing for a divisor of 0.
    std::optional<Integer> truncatedDivision(const ExactDecimal& divisor) const;
    // The smallest whole number at or above this value.
    std::optional<Integer> ceiling() const;
    // The nearest double.
    double toDouble() const;

private:
    ExactDecimal(Integer mantissa, int exponent) : m_mantissa(mantissa), m_exponent(exponent) {}
    // Both brought to the smaller exponent.
    static bool aligned(const ExactDecimal& a, const ExactDecimal& b, Integer& ma, Integer& mb, int& exponent);

    Integer m_mantissa = 0;
    int m_exponent = 0;
};
