#include "model/catalogue.h"

#include <cmath>

#include "model/conversions.h"
#include "model/failures.h"

const std::array<Species, speciescount>& speciescatalogue()
{
    static const std::array<Species, speciescount> catalogue = {{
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

int speciesindex(const QString& name)
{
    const auto& catalogue = speciescatalogue();
    for (int i = 0; i < speciescount; ++i) {
        if (catalogue[i].name == name) // exact: case and blanks count
            return i;
    }
    return -1;
}

QString getcolor(const QString& woodstring)
{
    const int index = speciesindex(woodstring);
    if (index < 0)
        return QString();
    return QString::number(speciescatalogue()[index].colorvalue());
}

namespace {

// Both forms of the stock widths: speciesof(i) is the catalogue position of
// layer i (0-based) or -1, widthof(i) its width as Result<double>, kerfof()
// the kerf. A width is read only for a counted layer, and the kerf after
// every width, as the list has always read them.
template <typename SpeciesOf, typename WidthOf, typename KerfOf>
Result<StockWidths> stocklist(int count, SpeciesOf speciesof, WidthOf widthof, KerfOf kerfof)
{
    std::array<int, speciescount> counts {};
    std::array<double, speciescount> sums {};
    for (int i = 0; i < count; ++i) {
        const int index = speciesof(i);
        if (index < 0)
            continue; // not counted, so its width is not read either
        const Result<double> width = widthof(i);
        if (!width)
            return width.failure();
        counts[index] += 1;
        sums[index] += *width;
        if (!std::isfinite(sums[index]))
            return tooLargeFailure(FieldId::layerWidth(i + 1), Figure::StockWidth);
    }

    const Result<double> kerf = kerfof();
    if (!kerf)
        return kerf.failure();

    StockWidths widths;
    for (int k = 0; k < speciescount; ++k) {
        if (counts[k] == 0)
            continue;
        const double stock = sums[k] + *kerf * (counts[k] - 1);
        if (!std::isfinite(stock))
            return tooLargeFailure(FieldId::kerf(), Figure::StockWidth);
        widths[k] = stock;
    }
    return widths;
}

Result<MaterialsList> captions(const Result<StockWidths>& widths)
{
    if (!widths)
        return widths.failure();
    MaterialsList list;
    const auto& catalogue = speciescatalogue();
    for (int k = 0; k < speciescount; ++k) {
        if ((*widths)[k])
            list[k] = {true, catalogue[k].captionprefix + totext(*(*widths)[k])};
    }
    return list;
}

} // namespace

Result<StockWidths> stockwidths(const Design& design)
{
    return stocklist(
        design.layerindex(), [&](int i) { return speciesindex(design.layers.at(i).woodtype); },
        [&](int i) { return fieldNumber(design.layers.at(i).width, FieldId::layerWidth(i + 1)); },
        [&] { return fieldNumber(design.kerf, FieldId::kerf()); });
}

Result<StockWidths> stockwidths(const std::vector<LayerValues>& layers, double kerf)
{
    return stocklist(
        int(layers.size()), [&](int i) { return layers[i].species; },
        [&](int i) { return Result<double>(layers[i].width); }, [kerf] { return Result<double>(kerf); });
}

Result<MaterialsList> materialslist(const Design& design)
{
    return captions(stockwidths(design));
}

Result<MaterialsList> materialslist(const std::vector<LayerValues>& layers, double kerf)
{
    return captions(stockwidths(layers, kerf));
}
