#pragma once

#include <QString>

#include "model/design.h"

// Lengths of a design in its own unit. A millimetre design computes and
// shows every figure in millimetres; what is drawn or kept in inches (the
// pictures, the shop settings: see shopSettingsIn()) is converted by these.

inline constexpr double millimetresPerInch = 25.4;

// The unit as the figures' texts write it after a number: "in" or "mm".
[[nodiscard]] QString unitSuffix(LengthUnit unit);
// The unit as files and JSON name it, never translated: "in" or "mm".
[[nodiscard]] QString unitKeyword(LengthUnit unit);
// Millimetres per unit: 1 for inches, 25.4 for millimetres.
[[nodiscard]] double unitsPerInch(LengthUnit unit);

// A length of the design's unit in inches, to 15 significant digits, so
// that 19.05 mm is 0.75 in exactly and a millimetre design draws to the
// pixel as the inch design of the same wood.
[[nodiscard]] double toInches(double value, LengthUnit unit);
// The steps a tape measure reads to a unit, in which the plan finds its
// lengths: 16 to the inch, 1 to the millimetre.
[[nodiscard]] int measuringSteps(LengthUnit unit);
// A length given in inches (a shop setting, a limit) in the design's unit,
// to 15 significant digits: 13 in is 330.2 mm.
[[nodiscard]] double fromInches(double inches, LengthUnit unit);
// A length given in one unit in another, by plain multiplication: the
// lumber list and its cutting plan convert their rows so.
[[nodiscard]] double convertedLength(double value, LengthUnit from, LengthUnit to);
