/*
 * Turns a std::bad_alloc thrown while a design is evaluated or drawn into an ordinary Failure.
 * Every overload hands its input to one template, which calls regenerate inside a try block. The
 * overload with an offer evaluates first, returns that failure if there is one, and otherwise goes
 * on through the Evaluation overload.
 */
#include "render/guardedregenerate.h"

#include <new>
#include <utility>

#include "render/boardcanvas.h"

namespace {

// Forwarding passes a design on by reference and an evaluation as an rvalue. Only std::bad_alloc
// is caught; other exceptions still reach the caller.
template <typename Input>
Result<Regeneration> guarded(Input&& input, const BoardPlacement& placement, double devicePixelRatio,
                             WholePictures pictures)
{
    try {
        return regenerate(std::forward<Input>(input), placement, devicePixelRatio, pictures);
    } catch (const std::bad_alloc&) {
        return Failure {FieldId(), outOfMemoryCause};
    }
}

} // namespace

Result<Regeneration> guardedRegenerate(const Design& design, const BoardPlacement& placement, double devicePixelRatio,
                                       WholePictures pictures)
{
    return guarded(design, placement, devicePixelRatio, pictures);
}

Result<Regeneration> guardedRegenerate(const Design& design, const SpeciesOffer& offer, const BoardPlacement& placement,
                                       double devicePixelRatio, WholePictures pictures)
{
    // The evaluation too may run out of memory on a huge design.
    try {
        Result<Evaluation> evaluation = evaluate(design, offer);
        if (!evaluation)
            return evaluation.failure();
        // Without an offer argument this picks the Evaluation overload, whose by-value parameter
        // is built inside this try.
        return guardedRegenerate(std::move(evaluation).value(), placement, devicePixelRatio, pictures);
    } catch (const std::bad_alloc&) {
        return Failure {FieldId(), outOfMemoryCause};
    }
}

Result<Regeneration> guardedRegenerate(Evaluation evaluation, const BoardPlacement& placement, double devicePixelRatio,
                                       WholePictures pictures)
{
    return guarded(std::move(evaluation), placement, devicePixelRatio, pictures);
}
