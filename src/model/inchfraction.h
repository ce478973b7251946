#pragma once

#include <QString>

// Inch figures as a tape measure reads them.

inline constexpr int defaultFractionDenominator = 16;

// 16, 32 or 64: the fractions an inch figure may be written in.
[[nodiscard]] bool isFractionDenominator(int denominator);

// The value as a whole number and a reduced fraction to the nearest
// 1/denominator in (an exact half to the even neighbour): "1 3/8", "3/4",
// "2", "0", "-1 1/2". Where that rounding moves the value by more than
// 1/128 in, the value to three decimals follows in parentheses: "1 3/8
// (1.36)". A value too large for a fraction to mean anything, or not a
// number, is written as toText writes it.
[[nodiscard]] QString inchFraction(double value, int denominator);
