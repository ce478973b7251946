#pragma once

#include "model/design.h"
#include "model/result.h"
#include "model/specieslibrary.h"
#include "render/regenerate.h"

// regenerate, with running out of memory anywhere in the run as the run's
// failure (outOfMemoryCause) instead of an exception: the commands that run
// it keep what they showed and go on.
Result<Regeneration> guardedRegenerate(const Design& design, const BoardPlacement& placement = {},
                                       double devicePixelRatio = 1, WholePictures pictures = WholePictures::Drawn);
// The same, the design evaluated with the species offered.
Result<Regeneration> guardedRegenerate(const Design& design, const SpeciesOffer& offer,
                                       const BoardPlacement& placement = {}, double devicePixelRatio = 1,
                                       WholePictures pictures = WholePictures::Drawn);
// The same from a design evaluated already.
Result<Regeneration> guardedRegenerate(Evaluation evaluation, const BoardPlacement& placement = {},
                                       double devicePixelRatio = 1, WholePictures pictures = WholePictures::Drawn);
