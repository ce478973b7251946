#pragma once

#include <QImage>
#include <QSize>

#include "model/evaluation.h"
#include "render/vectorboards.h"

// The board a small picture of a design shows: the final board of a second
// glue-up, otherwise the end-grain board.
BoardView thumbnailView(const Evaluation& evaluation);

// That board drawn to fit within `bound` pixels, its proportions kept, as
// the vector drawing at that size so that it stays sharp however far it is
// scaled; outlines closer than a few pixels are left out so that thin
// layers keep their colour. Carries `devicePixelRatio` (its pixels are
// bound times that). Null when the board has no pixels or the drawing fails.
QImage boardThumbnail(const Evaluation& evaluation, QSize bound, double devicePixelRatio = 1);
