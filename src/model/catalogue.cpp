/*
 * Holds the fixed table of nine woods and works out how wide a piece of stock each wood needs. One
 * template does the adding for both kinds of input, a design's texts and layers already turned
 * into numbers, and reaches them through three callables. Its result has one entry per species
 * position and may run past nine; callers take it whole or cut to the nine, and caption lines are
 * made for the nine alone. A failure met on the way is passed on in place of the result.
 */
#include "model/catalogue.h"

#include <cmath>

#include "model/conversions.h"
#include "model/failures.h"

const std::array<Species, speciesCount>& speciesCatalogue()
{
    // Built on the first call and shared by reference afterwards. A position here also indexes the
    // stock widths and the materials lines, so reordering the table moves those too.
    static const std::array<Species, speciesCount> catalogue = {{
        {QStringLiteral("Purpleheart"), 91, 38, 66, QStringLiteral("Purpleheart = ")},
        {QStringLiteral("Maple"), 233, 202, 131, QStringLiteral("Maple = ")},
        {QStringLiteral("Cherry"), 187, 131, 89, QStringLiteral("Cherry = ")},
        {QStringLiteral("Walnut"), 88, 68, 63, QStringLiteral("Walnut = ")},
        {QStringLiteral("Mahogany"), 128, 64, 64, QStringLiteral("Mahogany = ")},
        {QStringLiteral("Yellowheart"), 255, 255, 132, QStringLiteral("Yellowheart = ")},
        {QStringLiteral("White Oak"), 253, 244, 185, QStringLiteral("White Oak = ")},
        {QStringLiteral("Bubinga"), 179, 89, 0, QStringLiteral("Bubinga = ")},
        {QStringLiteral("Jatoba"), 155, 40, 28, QStringLiteral("Jatoba = ")},
    }};
    return catalogue;
}

int speciesIndex(const QString& name)
{
    const auto& catalogue = speciesCatalogue();
    for (int i = 0; i < speciesCount; ++i) {
        if (catalogue[i].name == name) // exact: case and blanks count
            return i;
    }
    return -1;
}

QString colorText(const QString& woodString)
{
    const int index = speciesIndex(woodString);
    if (index < 0)
        return QString();
    // Purpleheart gives 91 + 256 x 38 + 65536 x 66 = 4335195.
    return QString::number(speciesCatalogue()[index].colorValue());
}

namespace {

// Both forms of the stock widths: speciesOf(i) is the catalogue position of
// layer i (0-based) or -1, widthOf(i) its width as Result<double>, kerfOf()
// the kerf. A width is read only for a counted layer, and the kerf after
// every width, as the list has always read them.
template <typename SpeciesOf, typename WidthOf, typename KerfOf>
Result<SpeciesStockWidths> stockList(int count, SpeciesOf speciesOf, WidthOf widthOf, KerfOf kerfOf)
{
    std::vector<int> counts(speciesCount, 0);
    std::vector<double> sums(speciesCount, 0.0);
    for (int i = 0; i < count; ++i) {
        const int index = speciesOf(i);
        if (index < 0)
            continue; // not counted, so its width is not read either
        const Result<double> width = widthOf(i);
        if (!width)
            return width.failure();
        // Layers given as numbers can carry positions past the nine; both vectors grow together so
        // that one index fits either.
        if (std::size_t(index) >= counts.size()) {
            counts.resize(std::size_t(index) + 1, 0);
            sums.resize(std::size_t(index) + 1, 0.0);
        }
        counts[index] += 1;
        sums[index] += *width;
        // Tested after each addition, so the failure names the layer at which the sum left a
        // double's range.
        if (!std::isfinite(sums[index]))
            return tooLargeFailure(FieldId::layerWidth(i + 1), Figure::StockWidth);
    }

    // Read even when no layer was counted, so a kerf that is no number fails such a design too.
    const Result<double> kerf = kerfOf();
    if (!kerf)
        return kerf.failure();

    SpeciesStockWidths widths(counts.size());
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] == 0)
            continue;
        // Strips of 1.5 and 2 with a kerf of 0.125 need 3.5 + 0.125 x 1 = 3.625; a single strip
        // adds no kerf.
        const double stock = sums[k] + *kerf * (counts[k] - 1);
        if (!std::isfinite(stock))
            return tooLargeFailure(FieldId::kerf(), Figure::StockWidth);
        widths[k] = stock;
    }
    return widths;
}

Result<StockWidths> nineOf(const Result<SpeciesStockWidths>& all)
{
    if (!all)
        return all.failure();
    // stockList starts with nine entries and only ever grows, so these reads stay in range;
    // entries past the nine are dropped.
    StockWidths widths;
    for (int k = 0; k < speciesCount; ++k)
        widths[k] = (*all)[std::size_t(k)];
    return widths;
}

Result<MaterialsList> captions(const Result<StockWidths>& widths)
{
    if (!widths)
        return widths.failure();
    MaterialsList list;
    const auto& catalogue = speciesCatalogue();
    for (int k = 0; k < speciesCount; ++k) {
        if ((*widths)[k])
            list[k] = {true, catalogue[k].captionPrefix + toText(*(*widths)[k])};
    }
    return list;
}

} // namespace

Result<StockWidths> stockWidths(const Design& design)
{
    return nineOf(stockList(
        design.layerCount(), [&](int i) { return speciesIndex(design.layers.at(i).woodType); },
        [&](int i) { return fieldNumber(design.layers.at(i).width, FieldId::layerWidth(i + 1)); },
        [&] { return fieldNumber(design.kerf, FieldId::kerf()); }));
}

Result<StockWidths> stockWidths(const std::vector<LayerValues>& layers, double kerf)
{
    return nineOf(speciesStockWidths(layers, kerf));
}

Result<SpeciesStockWidths> speciesStockWidths(const std::vector<LayerValues>& layers, double kerf)
{
    return stockList(
        int(layers.size()), [&](int i) { return layers[i].species; },
        [&](int i) { return Result<double>(layers[i].width); }, [kerf] { return Result<double>(kerf); });
}

MaterialsList nineMaterials(const SpeciesStockWidths& widths)
{
    MaterialsList list;
    const auto& catalogue = speciesCatalogue();
    for (int k = 0; k < speciesCount; ++k) {
        // The vector comes from the caller, so its length is checked here; a missing entry leaves
        // its line hidden, as an unused species does.
        if (std::size_t(k) < widths.size() && widths[std::size_t(k)])
            list[k] = {true, catalogue[k].captionPrefix + toText(*widths[std::size_t(k)])};
    }
    return list;
}

Result<MaterialsList> materialsList(const Design& design)
{
    return captions(stockWidths(design));
}

Result<MaterialsList> materialsList(const std::vector<LayerValues>& layers, double kerf)
{
    return captions(stockWidths(layers, kerf));
}
