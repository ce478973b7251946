#pragma once

#include <QString>

#include "model/design.h"
#include "model/result.h"

// Commands that rework the whole layer list at once. Each leaves the Add
// command's state as Open leaves it when it replaces the rows, and each that
// fails changes nothing.

// Rows first to last (1 <= first <= last <= n) repeated `times` more times,
// the copies inserted after row last: A B C with rows 1 to 2 once more
// becomes A B A B C. Fails on rows outside the list, a negative count, or a
// result of more than layerMaximum layers.
Result<Done> repeatLayers(Design& design, int first, int last, int times);

// Rows n - 1 down to 1 appended: A B C becomes A B C B A. Fails on a result
// of more than layerMaximum layers.
Result<Done> mirrorLayers(Design& design);

// The rows in the opposite order.
void reverseLayers(Design& design);

// Every layer's width text set to `width`, the species kept. Fails on a
// width that is no number: every layer at once, so none reaches a row.
Result<Done> setAllWidths(Design& design, const QString& width);
