#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "model/design.h"
#include "model/result.h"

struct CutFigures
{
    double totalWidth = 0; // panel width: the layer widths added in order
    double pitch = 0;      // ripping thickness + kerf
    double strips = 0;     // length / pitch truncated toward zero
    double leftover = 0;   // length - pitch * strips
    double bladeWaste = 0; // kerf * strips

    bool operator==(const CutFigures&) const = default;
};

// The converted measurements of one run, read in the order length, kerf,
// ripping thickness.
struct Measurements
{
    double length = 0;
    double kerf = 0;
    double ripThickness = 0;
};

Result<Measurements> convertMeasurements(const Design& design);

// The layer widths as numbers, position 1 first, and their sum added in
// that order.
struct LayerWidths
{
    std::vector<double> widths;
    double total = 0;
};

// Fails at the first width that is not a number or that takes the sum
// beyond a double.
Result<LayerWidths> checkedWidths(const Design& design);

// Sum of the layer widths; fails like checkedWidths().
Result<double> totalWidth(const Design& design);

// The strips a length yields at a pitch: the quotient truncated toward
// zero. Fails on a pitch of zero or a quotient too large.
Result<double> stripCount(double length, double pitch);

// The figures from the panel width and the converted measurements. Fails
// on a pitch of zero or a result too large.
Result<CutFigures> cutFigures(double totalWidth, const Measurements& measurements);

// The same from the design's layer widths, which may fail to convert.
Result<CutFigures> cutFigures(const Design& design, const Measurements& measurements);

// The nine result texts: the edge-grain board's length, width and
// thickness; the end-grain board's length, width and thickness; the strips,
// the blade waste and the leftover strip.
using ResultTexts = std::array<QString, 9>;

// From the converted thickness; the design gives the texts shown as typed.
// Fails when the end-grain length, or the blade waste or leftover times
// 1000 for their rounding, is too large for a double.
Result<ResultTexts> resultTexts(const Design& design, double thickness, const CutFigures& figures);

// The same, converting the thickness first.
Result<ResultTexts> resultTexts(const Design& design, const CutFigures& figures);

// The strips, the leftover and the blade waste counted in exact decimals
// from the measurements, as the shop steps and the plan give them: 14 at a
// pitch of 1.3 + 0.1 is 10 strips and no leftover, where the window's
// floating figures say 9. Where the numbers leave the exact range, the
// floating figures stand. `floating` comes from cutFigures().
[[nodiscard]] CutFigures exactCutFigures(const CutFigures& floating, const Measurements& measurements);

// The shortest length in steps of 1/`steps` of the unit (1/16 in; whole
// millimetres take 1) that exactCutFigures() cuts into at least `strips`
// strips; nothing for a pitch of 0 or less, or when the numbers leave the
// exact range.
[[nodiscard]] std::optional<double> exactPanelLength(double strips, const Measurements& measurements, int steps = 16);
