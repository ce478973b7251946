#pragma once

#include <QString>

#include "model/fieldid.h"

// The objectNames of the controls that show the model's fields, so that the
// window finds the box a failure blames and the line of a species.

// "length", "widthobject(3)", "comboobject(3)", a shop setting's key; empty
// for no field.
[[nodiscard]] QString fieldControlName(const FieldId& field);

// The materials line of the species at this catalogue position: "Label21"
// for the first.
[[nodiscard]] QString materialsLineName(int species);
