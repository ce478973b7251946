#pragma once

#include "model/design.h"

// True when a design file written from either design holds the same values:
// the settings, both options, the scale, every layer, the turned strips,
// the slides, the second glue-up and the records kept unread. What the file does
// not keep (the leftover strip's check box, the Add command's state) is left
// out, so that a change of it alone leaves a saved design unmodified.
bool sameStoredValues(const Design& a, const Design& b);
