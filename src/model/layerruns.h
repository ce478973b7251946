#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/design.h"

// A stretch of the layer list as the shop sheet reads it out: one layer on
// its own, or a short cycle of layers repeated over and over (the last cycle
// may stop part way).
struct LayerRun
{
    int first = 0; // layer numbers, from 1
    int last = 0;
    // The cycle's species and width texts in turn; each list holds one text
    // when every layer of the cycle has the same.
    QStringList species;
    QStringList widths;

    bool single() const { return first == last; }

    bool operator==(const LayerRun&) const = default;
};

// The longest cycle a run may repeat.
inline constexpr int longestLayerCycle = 4;
// A run covers at least this many layers and three whole cycles, so that a
// list a person types, with few repeats, reads one layer a line.
inline constexpr int shortestLayerRun = 10;

// The layers as runs and single layers, first to last. From each place the
// run that covers the most layers is taken (the shorter cycle when two cover
// as many); a layer where no run starts stands alone. Layers repeat when
// their species and width texts are equal.
QList<LayerRun> layerRuns(const QList<Layer>& layers);

// A run as one line: "Layers 1 to 32767: Maple and Walnut alternating, 0.02
// wide", "Layers 5 to 40: Maple, 1 wide", "Layers 1 to 30: Maple, Walnut and
// Cherry in turn, 1, 0.5 and 0.25 wide", "Layers 1 to 20: Maple, 1 and 0.5
// wide alternating".
QString layerRunText(const LayerRun& run);
