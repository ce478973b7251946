#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The only conversions between texts and numbers. They use the C locale:
// the point is the decimal separator and there is no digit grouping.

// Strict: optional blanks, an optional sign, digits with at most one point
// and at least one digit, an optional exponent, optional blanks. Anything
// else, and a value too large for a double, gives no number.
[[nodiscard]] std::optional<double> toNumber(const QString& text);

enum class IntegerWidth { Bits16, Bits32 };

// Read as by toNumber, then brought to the nearest whole number (an exact
// half to the even neighbour); outside the width's range gives nothing.
[[nodiscard]] std::optional<qint32> toInteger(const QString& text, IntegerWidth width);
[[nodiscard]] std::optional<qint32> toInteger(double value, IntegerWidth width);

// At most 15 significant digits, no trailing zeros, "0" for either zero.
[[nodiscard]] QString toText(double value);

// The number by toText in the text for one or the text for many, each
// holding %1 for it: "1 strip", "3 strips", "0 layers".
[[nodiscard]] QString countedText(double number, const QString& one, const QString& many);

// The items as a sentence lists them: "1", "1 and 2", "1, 2 and 1.5".
[[nodiscard]] QString listedText(const QStringList& items);

// The nearest whole number, an exact half to the even neighbour.
[[nodiscard]] double roundHalfEven(double value);

// Times 1000, to the nearest whole number (halves to even), divided by 1000;
// nothing when the value times 1000 is too large for a double.
[[nodiscard]] std::optional<double> roundToThreeDecimals(double value);
