#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "model/design.h"
#include "model/result.h"

struct Species
{
    QString name;
    int red;
    int green;
    int blue;
    QString captionPrefix; // "Purpleheart = " ...

    // red + 256 * green + 65536 * blue, the form the canvas takes
    qint32 colorValue() const { return red + 256 * green + 65536 * blue; }
};

inline constexpr int speciesCount = 9;

// The nine species in their fixed order; the first is every new layer's.
const std::array<Species, speciesCount>& speciesCatalogue();

// Catalogue position (0 to 8) of the name, compared exactly; -1 if none.
int speciesIndex(const QString& name);

// The colour value as decimal digits, or the empty text for an unknown name.
QString colorText(const QString& woodString);

struct MaterialsLine
{
    bool visible = false;
    QString caption;

    bool operator==(const MaterialsLine&) const = default;
};

using MaterialsList = std::array<MaterialsLine, speciesCount>;

// A layer as checked numbers: its species' position in the evaluation's
// species table (0 to 8 the catalogue's nine, further species after them)
// and colour value, and its width.
struct LayerValues
{
    int species = 0;
    qint32 colour = 0;
    double width = 0;

    bool operator==(const LayerValues&) const = default;
};

// The width of stock per species in catalogue order, none for a species no
// layer uses: the widths plus one kerf between each two neighbouring strips.
// Fails on a width of a counted layer, or the kerf, that is not a number,
// and on a stock width too large for a double.
using StockWidths = std::array<std::optional<double>, speciesCount>;
Result<StockWidths> stockWidths(const Design& design);

// The same from layers whose species and widths are numbers already.
Result<StockWidths> stockWidths(const std::vector<LayerValues>& layers, double kerf);

// The width of stock per species position of the layers (LayerValues::
// species), the nine's first and at least nine entries; none for a species
// no layer uses. Fails as stockWidths().
using SpeciesStockWidths = std::vector<std::optional<double>>;
Result<SpeciesStockWidths> speciesStockWidths(const std::vector<LayerValues>& layers, double kerf);

// The nine's materials lines from such widths.
MaterialsList nineMaterials(const SpeciesStockWidths& widths);

// One line per species in catalogue order; a line shows when a layer uses
// the species and tells the width of stock: the widths plus one kerf
// between each two neighbouring strips. Fails on a width of a counted
// layer, or the kerf, that is not a number, and on a stock width too large
// for a double.
Result<MaterialsList> materialsList(const Design& design);

// The same from layers whose species and widths are numbers already.
Result<MaterialsList> materialsList(const std::vector<LayerValues>& layers, double kerf);
