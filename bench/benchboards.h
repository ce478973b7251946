#pragma once

#include <QString>

#include "model/catalogue.h"
#include "model/design.h"

// A board of `layers` layers of the catalogue's species in turn, all `width`
// wide, every other strip flipped: the large boards the picture benchmarks
// draw.
inline Design benchBoard(int layers, int scale, const char* length, const char* width)
{
    Design design;
    for (int i = 0; i < layers; ++i)
        design.layers.append(Layer {speciesCatalogue().at(i % speciesCount).name, QString::fromLatin1(width)});
    design.viewScale = scale;
    design.length = QString::fromLatin1(length);
    design.flipEveryOtherStrip = 1;
    return design;
}
