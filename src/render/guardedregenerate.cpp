#include "render/guardedregenerate.h"

#include <new>
#include <utility>

#include "render/boardcanvas.h"

namespace {

template <typename Input>
Result<Regeneration> guarded(Input&& input, const BoardPlacement& placement, double devicepixelratio,
                             WholePictures pictures)
{
    try {
        return regenerate(std::forward<Input>(input), placement, devicepixelratio, pictures);
    } catch (const std::bad_alloc&) {
        return Failure {FieldId(), outofmemorycause};
    }
}

} // namespace

Result<Regeneration> guardedregenerate(const Design& design, const BoardPlacement& placement, double devicepixelratio,
                                       WholePictures pictures)
{
    return guarded(design, placement, devicepixelratio, pictures);
}

Result<Regeneration> guardedregenerate(Evaluation evaluation, const BoardPlacement& placement, double devicepixelratio,
                                       WholePictures pictures)
{
    return guarded(std::move(evaluation), placement, devicepixelratio, pictures);
}
