/*
 * Describes each side of the two pictures as a straight line in the viewing scale, and finds the
 * largest whole scale at which they fit a room. boardExtents builds the lines from an evaluation;
 * fittingScale solves them for a first guess and then steps to the exact answer.
 */
#include "model/boardfit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/boardsize.h"
#include "model/evaluation.h"

namespace {

// Both pictures stacked, the gap between them.
ScaledLength stacked(const BoardExtents& extents, double gap)
{
    return {extents.edgeGrainHeight.perInch + extents.endGrainHeight.perInch,
            extents.edgeGrainHeight.fixed + gap + extents.endGrainHeight.fixed};
}

bool fits(const BoardExtents& extents, double gap, QSizeF room, int scale)
{
    return extents.edgeGrainWidth.at(scale) <= room.width() && extents.endGrainWidth.at(scale) <= room.width()
           && stacked(extents, gap).at(scale) <= room.height();
}

// The scale at which a side that grows with it reaches `room`.
double reach(const ScaledLength& side, double room)
{
    // A side with no wood along it keeps its size at any scale and so sets no limit.
    return side.perInch > 0 ? (room - side.fixed) / side.perInch : std::numeric_limits<double>::infinity();
}

} // namespace

BoardExtents boardExtents(const Evaluation& evaluated)
{
    const Evaluation& evaluation = drawnInInches(evaluated);
    BoardExtents extents;
    const double total = evaluation.figures.totalWidth;
    extents.edgeGrainWidth = {evaluation.measurements.length, edgeGrainMargin};
    extents.edgeGrainHeight = {total, edgeGrainMargin};
    extents.endGrainWidth = {evaluation.thickness * evaluation.figures.strips, endGrainWidthMargin};
    if (evaluation.showLeftoverStrip) {
        extents.endGrainWidth.perInch += evaluation.shownLeftover;
        extents.endGrainWidth.fixed += leftoverGap;
    }
    extents.endGrainHeight = {evaluation.endGrain.slid() ? evaluation.endGrain.slidWidth : total, endGrainHeightMargin};
    return extents;
}

std::optional<int> fittingScale(const BoardExtents& extents, double gap, QSizeF room, int lowest, int highest)
{
    const ScaledLength height = stacked(extents, gap);
    for (const ScaledLength& side : {extents.edgeGrainWidth, extents.endGrainWidth, height}) {
        // Negated so that NaN is refused too. With no side shrinking, a scale that fits means
        // every smaller one fits, which the stepping below relies on.
        if (!(side.perInch >= 0) || !std::isfinite(side.perInch))
            return std::nullopt;
    }
    if (highest < lowest)
        return std::nullopt;
    const double bound = std::min({reach(extents.edgeGrainWidth, room.width()),
                                   reach(extents.endGrainWidth, room.width()), reach(height, room.height())});
    // Stays at lowest when the bound is no higher. Comparing with highest first keeps an infinite
    // bound out of the cast to int. Ten inches with 100 fixed in a room of 976 give 87.6, so the
    // search starts at 87.
    int scale = lowest;
    if (bound >= highest)
        scale = highest;
    else if (bound > lowest)
        scale = int(std::floor(bound));
    // The division can round across a whole scale: the comparisons decide.
    while (scale > lowest && !fits(extents, gap, room, scale))
        --scale;
    while (scale < highest && fits(extents, gap, room, scale + 1))
        ++scale;
    return scale;
}
