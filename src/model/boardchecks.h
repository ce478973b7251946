#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <vector>

#include "model/catalogue.h"
#include "model/specieslibrary.h"

// Softer than this on an end-grain face, a board scars quickly under a knife
// (cherry, at 950 lbf, is about the softest wood commonly used for one).
inline constexpr double softFaceJanka = 900;
// Neighbours whose hardness differs by more than this share, measured from
// the softer (harder > softer x 1.4), wear to a step between them.
inline constexpr double unevenWearShare = 0.40;
// Neighbours whose densities differ by more than this share, measured from
// the lighter (heavier > lighter x 1.35), move so differently with the
// seasons that the glue line between them can crack.
inline constexpr double movementShare = 0.35;

// One thing a board maker should know about the design. The kind is one
// word: "hardness", "wear", "pores", "oily", "irritant" or "movement".
struct BoardCheck
{
    QString kind;
    QList<int> layers; // the layer numbers it is about, ascending
    QString text;      // one sentence that names the layers and the species

    bool operator==(const BoardCheck&) const = default;
};

// The checks of the layers (species positions into `species`, as an
// evaluation gives them) of a board with an end-grain face: one per species
// for hardness, pores, oily and irritant; one per pair of neighbouring
// species for wear and movement, with every layer of such a pair. In the
// order of the kinds above, each kind by its first layer. A figure that a
// species does not know raises nothing. Nothing to say: an empty list.
QList<BoardCheck> boardChecks(const std::vector<LayerValues>& layers, const std::vector<WoodSpecies>& species);
// A check's kind as a table shows it to the reader, in the language loaded;
// the kind itself stays the word above, which JSON writes.
QString boardCheckKindText(const QString& kind);

struct BoardWeight
{
    double kg = 0;
    double lb = 0;

    bool operator==(const BoardWeight&) const = default;
};

inline constexpr double cubicMetresPerCubicInch = 0.0254 * 0.0254 * 0.0254;
inline constexpr double kilogramsPerPound = 0.45359237;

// The weight of a board of this volume (cubic inches) made of the layers:
// each species weighs its density times its share of the panel's width
// (each strip of the board holds the layers in those shares). None when
// there are no layers, their widths add up to nothing, or a species in use
// does not know its density.
std::optional<BoardWeight> boardWeight(const std::vector<LayerValues>& layers, const std::vector<WoodSpecies>& species,
                                       double cubicInches);
