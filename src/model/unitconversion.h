#pragma once

#include <QString>

#include "model/design.h"

// How millimetres are brought to inches: to the nearest 1/64 in, written as
// its decimal ("0.75", "0.015625"), or to 4 decimals.
enum class InchRounding { SixtyFourths, FourDecimals };

// One measurement text written in `to`: inches to millimetres exactly (times
// 25.4 digit for digit), millimetres to inches rounded as `rounding` says.
// A text that is no number (an empty one too) stays as it is, and so does
// every text when the units are the same.
[[nodiscard]] QString convertedLength(const QString& text, LengthUnit from, LengthUnit to, InchRounding rounding);

// The design with every measurement text in `target` and its unit set to
// it: the settings, the layer widths, both slide amounts and the second
// ripping thickness. The viewing scale is twips per inch of wood whatever
// the unit, and stays.
[[nodiscard]] Design convertDesignUnits(const Design& design, LengthUnit target, InchRounding rounding);

// The design New starts in the unit: the default design for inches; for
// millimetres the round figures a metric shop writes near them (38 thick,
// 500 long, a kerf of 3, strips of 32).
[[nodiscard]] Design startingDesign(LengthUnit unit);
// The second glue-up as it is first offered.
[[nodiscard]] SecondGlueUp defaultSecondGlueUp(LengthUnit unit);

// The text with its decimal comma as a point ("19,5" -> "19.5"), since a
// design file holds no comma. Only a text with one comma and no point has
// one; any other text is given back as it is.
[[nodiscard]] QString withDecimalPoint(const QString& text);
