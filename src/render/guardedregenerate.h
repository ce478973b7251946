#pragma once

#include "model/design.h"
#include "model/result.h"
#include "render/regenerate.h"

// regenerate, with running out of memory anywhere in the run as the run's
// failure (outofmemorycause) instead of an exception: the commands that run
// it keep what they showed and go on.
Result<Regeneration> guardedregenerate(const Design& design, const BoardPlacement& placement = {},
                                       double devicepixelratio = 1,
                                       WholePictures pictures = WholePictures::Drawn);
// The same from a design evaluated already.
Result<Regeneration> guardedregenerate(Evaluation evaluation, const BoardPlacement& placement = {},
                                       double devicepixelratio = 1,
                                       WholePictures pictures = WholePictures::Drawn);
