#include "render/guardedregenerate.h"

#include <new>

#include "render/boardcanvas.h"

Result<Regeneration> guardedregenerate(const Design& design, const BoardPlacement& placement)
{
    try {
        return regenerate(design, placement);
    } catch (const std::bad_alloc&) {
        return Failure {QString(), outofmemorycause};
    }
}
