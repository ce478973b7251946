#include "files/storedfields.h"

#include <algorithm>
#include <tuple>

namespace {

auto storedValues(const Design& design)
{
    return std::tie(design.thickness, design.length, design.kerf, design.viewScale, design.ripThickness,
                    design.flipEveryOtherStrip, design.blackBorders, design.layers, design.slide, design.second,
                    design.species, design.extraRecords, design.unit);
}

// Qt 6.4 compares lists of plain numbers with memcmp, which is handed a
// null pointer for a list that never held anything.
bool sameNumbers(const QList<int>& a, const QList<int>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

} // namespace

bool sameStoredValues(const Design& a, const Design& b)
{
    return sameNumbers(a.turnedStrips, b.turnedStrips) && storedValues(a) == storedValues(b);
}
