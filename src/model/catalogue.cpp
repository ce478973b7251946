#include "model/catalogue.h"

#include <cmath>

#include "model/conversions.h"
#include "model/failures.h"

const std::array<Species, speciescount>& speciescatalogue()
{
    static const std::array<Species, speciescount> catalogue = {{
        {QStringLiteral("Purpleheart"), 91, 38, 66, QStringLiteral("Label21"), QStringLiteral("Purpleheart = ")},
        {QStringLiteral("Maple"), 233, 202, 131, QStringLiteral("Label22"), QStringLiteral("Maple = ")},
        {QStringLiteral("Cherry"), 187, 131, 89, QStringLiteral("Label23"), QStringLiteral("Cherry = ")},
        {QStringLiteral("Walnut"), 88, 68, 63, QStringLiteral("Label24"), QStringLiteral("Walnut = ")},
        {QStringLiteral("Mahogany"), 128, 64, 64, QStringLiteral("Label25"), QStringLiteral("Mahogany = ")},
        {QStringLiteral("Yellowheart"), 255, 255, 132, QStringLiteral("Label26"), QStringLiteral("Yellowheart = ")},
        {QStringLiteral("White Oak"), 253, 244, 185, QStringLiteral("Label27"), QStringLiteral("White Oak = ")},
        {QStringLiteral("Bubinga"), 179, 89, 0, QStringLiteral("Label28"), QStringLiteral("Bubinga = ")},
        {QStringLiteral("Jatoba"), 155, 40, 28, QStringLiteral("Label29"), QStringLiteral("Jatoba = ")},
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

Result<StockWidths> stockwidths(const Design& design)
{
    std::array<int, speciescount> counts {};
    std::array<double, speciescount> sums {};
    for (int i = 0; i < design.layerindex(); ++i) {
        const Layer& layer = design.layers.at(i);
        const int index = speciesindex(layer.woodtype);
        if (index < 0)
            continue; // not counted, so its width is not read either
        const std::optional<double> width = tonumber(layer.width);
        if (!width)
            return notNumberFailure(widthbox(i + 1));
        counts[index] += 1;
        sums[index] += *width;
        if (!std::isfinite(sums[index]))
            return tooLargeFailure(widthbox(i + 1), Figure::StockWidth);
    }

    const std::optional<double> kerf = tonumber(design.kerf);
    if (!kerf)
        return notNumberFailure(QStringLiteral("kerf"));

    StockWidths widths;
    for (int k = 0; k < speciescount; ++k) {
        if (counts[k] == 0)
            continue;
        const double stock = sums[k] + *kerf * (counts[k] - 1);
        if (!std::isfinite(stock))
            return tooLargeFailure(QStringLiteral("kerf"), Figure::StockWidth);
        widths[k] = stock;
    }
    return widths;
}

Result<MaterialsList> materialslist(const Design& design)
{
    const Result<StockWidths> widths = stockwidths(design);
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
