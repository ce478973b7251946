#include "model/cutlist.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

#include "model/catalogue.h"
#include "model/conversions.h"
#include "model/cutfigures.h"
#include "model/failures.h"

namespace {

constexpr double cubicinchesperboardfoot = 144; // 12 x 12 x 1

// "1", "1 and 2", "1, 2 and 1.5"
QString listed(const QStringList& items)
{
    if (items.size() <= 1)
        return items.value(0);
    return QStringList(items.begin(), items.end() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + items.last();
}

// The figure of a result text, without its "Length = " prefix.
QString figureof(const QString& resulttext)
{
    return resulttext.mid(resulttext.indexOf(QStringLiteral(" = ")) + 3);
}

// The stock thickness and length are every row's, and the panel's.
QStringList cutsteps(const Design& design, const std::vector<LayerValues>& layers,
                     const Measurements& measurements, double thickness, double stockthickness,
                     double stocklength, const CutFigures& figures, const ResultTexts& texts,
                     const QList<CutListRow>& rows)
{
    QStringList steps;
    if (design.layers.isEmpty())
        return steps;
    for (const CutListRow& row : rows) {
        QStringList widths;
        for (const LayerValues& layer : layers) {
            if (layer.species == row.species)
                widths << totext(layer.width);
        }
        steps << QStringLiteral("Rip %1 of %2, %3 wide, from stock %4 thick and %5 long.")
                     .arg(countedtext(row.strips, QStringLiteral("strip"), QStringLiteral("strips")), row.name,
                          listed(widths), totext(row.stockthickness), totext(row.stocklength));
    }
    const QString panel = QStringLiteral("%1 wide, %2 long and %3 thick")
                              .arg(totext(figures.totalwidth), totext(stocklength), totext(stockthickness));
    if (design.layerindex() == 1)
        steps << QStringLiteral("Layer 1 alone is the panel, %1.").arg(panel);
    else
        steps << QStringLiteral("Glue the layers up in order, 1 to %1, into a panel %2.")
                     .arg(design.layerindex())
                     .arg(panel);
    steps << QStringLiteral("Trim the ends of the panel to a length of %1 and plane it to %2 thick.")
                 .arg(totext(measurements.length), totext(thickness));
    steps << QStringLiteral("Crosscut the panel into %1 %2 thick with a kerf of %3 (%4 lost to the blade); "
                            "the leftover strip is %5 wide.")
                 .arg(countedtext(figures.strips, QStringLiteral("strip"), QStringLiteral("strips")),
                      totext(measurements.ripthickness), totext(measurements.kerf),
                      // The result texts have rounded both already, so neither fails here.
                      totext(*roundthree(figures.bladewaste)), totext(*roundthree(figures.leftover)));
    if (design.flipcheck == 1)
        steps << QStringLiteral("Turn every other strip end for end.");
    // The end-grain board's figures as its three result texts show them.
    steps << QStringLiteral("Glue the strips into the end-grain board, %1 long, %2 wide and %3 thick.")
                 .arg(figureof(texts[3]), figureof(texts[4]), figureof(texts[5]));
    return steps;
}

} // namespace

Result<CutList> cutlist(const Design& design, const ShopSettings& settings)
{
    // The checks of a regeneration, in its order, each text converted once.
    const Result<Measurements> measurements = convertmeasurements(design);
    if (!measurements)
        return measurements.failure();
    const Result<LayerWidths> widths = checkedwidths(design);
    if (!widths)
        return widths.failure();
    const auto& catalogue = speciescatalogue();
    std::vector<LayerValues> layers;
    layers.reserve(widths->widths.size());
    for (int k = 1; k <= design.layerindex(); ++k) {
        const int species = speciesindex(design.layers.at(k - 1).woodtype);
        if (species < 0)
            return unknownSpeciesFailure(k);
        layers.push_back({species, catalogue[species].colorvalue(), widths->widths[k - 1]});
    }
    const Result<CutFigures> figures = cutfigures(widths->total, *measurements);
    if (!figures)
        return figures.failure();
    const Result<double> thickness = fieldNumber(design.thickness, FieldId::thickness());
    if (!thickness)
        return thickness.failure();
    const Result<ResultTexts> texts = resulttexts(design, *thickness, *figures);
    if (!texts)
        return texts.failure();
    const Result<StockWidths> stock = stockwidths(layers, measurements->kerf);
    if (!stock)
        return stock.failure();

    const double stockthickness = *thickness + settings.thicknessallowance;
    const double stocklength = measurements->length + settings.lengthallowance;
    const double share = 1 + settings.waste / 100;
    CutList list;
    for (int k = 0; k < speciescount; ++k) {
        if (!(*stock)[k])
            continue;
        CutListRow row;
        row.species = k;
        row.name = catalogue[k].name;
        for (int i = 0; i < design.layerindex(); ++i) {
            if (layers[i].species == k)
                row.widths << design.layers.at(i).width;
        }
        row.strips = int(row.widths.size());
        row.stockthickness = stockthickness;
        row.stockwidth = *(*stock)[k];
        row.stocklength = stocklength;
        row.boardfeet = stockthickness * row.stockwidth * stocklength / cubicinchesperboardfoot * share;
        if (!std::isfinite(row.boardfeet))
            return tooLargeFailure(FieldId(), Figure::BoardFeet);
        list.totalboardfeet += row.boardfeet;
        if (!std::isfinite(list.totalboardfeet))
            return tooLargeFailure(FieldId(), Figure::BoardFeet);
        if (settings.prices[k]) {
            row.cost = row.boardfeet * *settings.prices[k];
            list.totalcost = list.totalcost.value_or(0) + *row.cost;
            if (!std::isfinite(*row.cost) || !std::isfinite(*list.totalcost))
                return tooLargeFailure(FieldId(), Figure::Cost);
        }
        list.rows << row;
    }
    list.steps = cutsteps(design, layers, *measurements, *thickness, stockthickness, stocklength, *figures, *texts,
                          list.rows);
    return list;
}

QString roundtwo(double value)
{
    // Beyond about 1e306 the product overflows; such a value has no
    // decimals left to round.
    double rounded = std::isfinite(value * 100) ? roundhalfeven(value * 100) / 100 : value;
    if (rounded == 0)
        rounded = 0; // no "-0.00"
    return QString::number(rounded, 'f', 2);
}

QStringList buylistheadings()
{
    return {QStringLiteral("Species"), QStringLiteral("Strips"),
            QStringLiteral("Widths"),  QStringLiteral("Stock (thickness x width x length)"),
            QStringLiteral("Board feet"), QStringLiteral("Cost")};
}

QStringList buylistcells(const CutListRow& row)
{
    return {row.name,
            QString::number(row.strips),
            row.widths.join(QLatin1Char(' ')),
            QStringLiteral("%1 x %2 x %3")
                .arg(totext(row.stockthickness), totext(row.stockwidth), totext(row.stocklength)),
            roundtwo(row.boardfeet),
            row.cost ? roundtwo(*row.cost) : QString()};
}

QStringList buylisttotals(const CutList& list)
{
    return {QStringLiteral("Total"), QString(), QString(), QString(), roundtwo(list.totalboardfeet),
            list.totalcost ? roundtwo(*list.totalcost) : QString()};
}

QList<int> buylistfigurecolumns()
{
    return {1, 4, 5};
}

QStringList numberedsteps(const CutList& list)
{
    QStringList steps;
    for (qsizetype i = 0; i < list.steps.size(); ++i)
        steps << QStringLiteral("%1. %2").arg(i + 1).arg(list.steps[i]);
    return steps;
}

QString cutlisttext(const CutList& list, const QStringList& planlines)
{
    QList<QStringList> table;
    table << buylistheadings();
    for (const CutListRow& row : list.rows)
        table << buylistcells(row);
    table << buylisttotals(list);

    QList<qsizetype> widths(table.first().size(), 0);
    for (const QStringList& line : table) {
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    }
    const QList<int> figures = buylistfigurecolumns();
    QString text = QStringLiteral("Buy list\n");
    for (const QStringList& line : table) {
        QString out;
        for (qsizetype c = 0; c < line.size(); ++c) {
            // Figures stand right-aligned under their heading, names left.
            const bool figure = figures.contains(int(c));
            out += figure ? line[c].rightJustified(widths[c]) : line[c].leftJustified(widths[c]);
            if (c + 1 < line.size())
                out += QStringLiteral("  ");
        }
        text += out.trimmed() + QLatin1Char('\n');
    }
    if (!list.steps.isEmpty()) {
        text += QStringLiteral("\nSteps\n");
        for (const QString& step : numberedsteps(list))
            text += step + QLatin1Char('\n');
    }
    if (!planlines.isEmpty())
        text += QStringLiteral("\nPlan\n") + planlines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

QString cutlistcsv(const CutList& list)
{
    // Names and widths hold no comma or quote, so no field needs quoting.
    QString csv = QStringLiteral("species,strips,widths,stock_thickness,stock_width,stock_length,board_feet,cost\n");
    for (const CutListRow& row : list.rows) {
        csv += QStringList {row.name,
                            QString::number(row.strips),
                            row.widths.join(QLatin1Char(' ')),
                            totext(row.stockthickness),
                            totext(row.stockwidth),
                            totext(row.stocklength),
                            totext(row.boardfeet),
                            row.cost ? totext(*row.cost) : QString()}
                   .join(QLatin1Char(','));
        csv += QLatin1Char('\n');
    }
    return csv;
}

QJsonObject cutlistjson(const CutList& list, const QString& designname, const ShopSettings& settings)
{
    const auto optional = [](const std::optional<double>& value) { return value ? QJsonValue(*value) : QJsonValue(); };
    QJsonObject prices;
    const auto& catalogue = speciescatalogue();
    for (int k = 0; k < speciescount; ++k) {
        if (settings.prices[k])
            prices.insert(catalogue[k].name, *settings.prices[k]);
    }
    QJsonArray species;
    for (const CutListRow& row : list.rows) {
        species.append(QJsonObject {
            {QStringLiteral("species"), row.name},
            {QStringLiteral("strips"), row.strips},
            {QStringLiteral("widths"), QJsonArray::fromStringList(row.widths)},
            {QStringLiteral("stockthickness"), row.stockthickness},
            {QStringLiteral("stockwidth"), row.stockwidth},
            {QStringLiteral("stocklength"), row.stocklength},
            {QStringLiteral("boardfeet"), row.boardfeet},
            {QStringLiteral("cost"), optional(row.cost)},
        });
    }
    return QJsonObject {
        {QStringLiteral("design"), designname},
        {QStringLiteral("settings"),
         QJsonObject {
             {QStringLiteral("thicknessallowance"), settings.thicknessallowance},
             {QStringLiteral("lengthallowance"), settings.lengthallowance},
             {QStringLiteral("waste"), settings.waste},
             {QStringLiteral("prices"), prices},
         }},
        {QStringLiteral("species"), species},
        {QStringLiteral("totalboardfeet"), list.totalboardfeet},
        {QStringLiteral("totalcost"), optional(list.totalcost)},
        {QStringLiteral("steps"), QJsonArray::fromStringList(list.steps)},
    };
}
