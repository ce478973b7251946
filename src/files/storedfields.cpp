#include "files/storedfields.h"

#include <tuple>

namespace {

auto storedValues(const Design& design)
{
    return std::tie(design.thickness, design.length, design.kerf, design.viewScale, design.ripThickness,
                    design.flipEveryOtherStrip, design.blackBorders, design.layers, design.turnedStrips, design.slide,
                    design.second, design.extraRecords);
}

} // namespace

bool sameStoredValues(const Design& a, const Design& b)
{
    return storedValues(a) == storedValues(b);
}
