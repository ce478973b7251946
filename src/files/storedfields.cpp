#include "files/storedfields.h"

#include <tuple>

namespace {

auto storedvalues(const Design& design)
{
    return std::tie(design.thickness, design.length, design.kerf, design.viewscale, design.ripthickness,
                    design.flipcheck, design.bordercheck, design.layers);
}

} // namespace

bool samestoredvalues(const Design& a, const Design& b)
{
    return storedvalues(a) == storedvalues(b);
}
