#pragma once

#include <QString>

#include <optional>

#include "model/design.h"

// Inches as a woodworker writes them on a cut list, read into the plain
// decimal text that every box holds: "3/4", "1 1/2", "1-1/2", "1 1/2\"",
// "1.5in", "2 in", "19mm", "19 mm", "1.9cm", each optionally negative.
// Gives the value in `unit` (inches, or millimetres for a millimetre design)
// written by toText (25.4 mm to the inch), or nothing when the text is a
// plain number (it stays as typed) or none of these forms. A fraction
// without a unit is inches in either.
[[nodiscard]] std::optional<QString> convertedMeasurement(const QString& text, LengthUnit unit = LengthUnit::Inches);
