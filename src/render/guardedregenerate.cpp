#include "render/guardedregenerate.h"

#include <new>
#include <utility>

#include "render/boardcanvas.h"

namespace {

template <typename Input>
Result<Regeneration> guarded(Input&& input, const BoardPlacement& placement, double devicepixelratio)
{
    try {
        return regenerate(std::forward<Input>(input), placement, devicepixelratio);
    } catch (const std::bad_alloc&) {
        return Failure {FieldId(), outofmemorycause};
    }
}

} // namespace

Result<Regeneration> guardedregenerate(const Design& design, const BoardPlacement& placement, double devicepixelratio)
{
    return guarded(design, placement, devicepixelratio);
}

Result<Regeneration> guardedregenerate(Evaluation evaluation, const BoardPlacement& placement, double devicepixelratio)
{
    return guarded(std::move(evaluation), placement, devicepixelratio);
}
