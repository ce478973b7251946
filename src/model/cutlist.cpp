#include "model/cutlist.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

#include "model/catalogue.h"
#include "model/conversions.h"
#include "model/cutfigures.h"
#include "model/failures.h"
#include "model/inchfraction.h"
#include "model/lengthunit.h"
#include "model/plan.h"

namespace {

constexpr double cubicInchesPerBoardFoot = 144; // 12 x 12 x 1

QString stripsText(double strips)
{
    return countedText(strips, QStringLiteral("strip"), QStringLiteral("strips"));
}

QString layersText(const Panel& panel)
{
    if (panel.first == panel.last)
        return QStringLiteral("layer %1").arg(panel.first);
    return QStringLiteral("layers %1 to %2").arg(panel.first).arg(panel.last);
}

// What the steps are made from: the evaluation, the settings and the
// figures the cut list works out.
struct StepFigures
{
    const Evaluation& run;
    const ShopSettings& settings;
    const CutFigures& exact;
    double stockThickness = 0;
    double stockLength = 0;
};

// "strip 4", "strips 2, 5 and 7": the listed strips the board has.
QString turnedStripsText(const QList<int>& turnedStrips, double strips)
{
    QStringList numbers;
    for (const int k : turnedStrips) {
        if (k >= 1 && k <= strips)
            numbers << QString::number(k);
    }
    if (numbers.isEmpty())
        return {};
    return (numbers.size() == 1 ? QStringLiteral("strip ") : QStringLiteral("strips ")) + listedText(numbers);
}

// The sliding of strips before a glue-up and the trim that evens the board
// again, off `edges`.
QString slideStep(SlideKind kind, double amount, double largest, const QString& edges, int fractions)
{
    const auto inches = [fractions](double value) { return shopText(value, fractions); };
    const QString slide = kind == SlideKind::Brick
                              ? QStringLiteral("Slide every other strip %1 along its length")
                              : QStringLiteral("Slide each strip %1 along its length past the one before it");
    return (slide + QStringLiteral(", glue, then trim %2 off %3")).arg(inches(amount), inches(largest), edges);
}

void glueSteps(QStringList& steps, const StepFigures& f)
{
    const auto inches = [&f](double value) { return shopText(value, inchFractions(f.settings)); };
    const Evaluation& run = f.run;
    const QString thick = inches(run.thickness);
    const auto panel = [&](double width, double thickness) {
        return QStringLiteral("%1 wide, %2 long and %3 thick")
            .arg(inches(width), inches(f.stockLength), inches(thickness));
    };
    std::vector<double> widths;
    widths.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        widths.push_back(layer.width);
    const PlanerSplit split = planerSplit(widths, run.figures.totalWidth, f.settings.planerWidth);
    const QString length = inches(run.measurements.length);

    if (split.kind == SplitKind::Split) {
        // Each part goes through the planer alone; the full panel does not.
        for (qsizetype i = 0; i < split.panels.size(); ++i) {
            const Panel& part = split.panels[i];
            const QString name = QStringLiteral("panel %1").arg(i + 1);
            if (part.first == part.last)
                steps << QStringLiteral("Layer %1 alone is %2, %3.")
                             .arg(QString::number(part.first), name, panel(part.width, f.stockThickness));
            else
                steps << QStringLiteral("Glue %1 up in order into %2, %3.")
                             .arg(layersText(part), name, panel(part.width, f.stockThickness));
            steps << QStringLiteral("Plane %1 to %2 thick.").arg(name, thick);
        }
        steps << QStringLiteral("Join panels 1 to %1 in order into the full panel, %2.")
                     .arg(QString::number(split.panels.size()), panel(run.figures.totalWidth, run.thickness));
        steps << QStringLiteral("Trim the ends of the panel to a length of %1.").arg(length);
        return;
    }
    const QString whole = panel(run.figures.totalWidth, f.stockThickness);
    if (run.layers.size() == 1)
        steps << QStringLiteral("Layer 1 alone is the panel, %1.").arg(whole);
    else
        steps << QStringLiteral("Glue the layers up in order, 1 to %1, into a panel %2.")
                     .arg(QString::number(run.layers.size()), whole);
    if (split.kind == SplitKind::TooWide)
        steps << QStringLiteral("Trim the ends of the panel to a length of %1; layer %2 alone is wider than the "
                                "%3 planer, so bring the panel to %4 thick by other means.")
                     .arg(length, QString::number(split.tooWideLayer),
                          inches(split.planerWidth) + u' ' + unitSuffix(run.unit), thick);
    else
        steps << QStringLiteral("Trim the ends of the panel to a length of %1 and plane it to %2 thick.")
                     .arg(length, thick);
}

// The stock thickness and length are every row's, and the panel's.
QStringList cutSteps(const StepFigures& f, const QList<CutListRow>& rows)
{
    QStringList steps;
    const Evaluation& run = f.run;
    const int fractions = inchFractions(f.settings);
    const auto inches = [fractions](double value) { return shopText(value, fractions); };
    if (run.layers.empty())
        return steps;
    for (const CutListRow& row : rows) {
        // Grouped by the decimal texts, which read back as numbers; each
        // group then written from its first width.
        QStringList widths;
        QList<double> values;
        for (const LayerValues& layer : run.layers) {
            if (layer.species == row.species) {
                widths << shopText(layer.width);
                values << layer.width;
            }
        }
        QList<WidthGroup> groups = widthGroups(widths);
        for (WidthGroup& group : groups)
            group.width = inches(values.value(widths.indexOf(group.width)));
        steps << QStringLiteral("Rip %1 of %2, %3 wide, from stock %4 thick and %5 long.")
                     .arg(stripsText(row.strips), row.name, listedText(widthGroupTexts(groups)),
                          inches(row.stockThickness), inches(row.stockLength));
    }
    glueSteps(steps, f);
    steps << QStringLiteral("Crosscut the panel into %1 %2 thick with a kerf of %3 (%4 lost to the blade); "
                            "the leftover strip is %5 wide.")
                 .arg(stripsText(f.exact.strips), inches(run.measurements.ripThickness), inches(run.measurements.kerf),
                      inches(f.exact.bladeWaste), inches(f.exact.leftover));
    if (run.flip) {
        // Turned end for end, a strip whose layers read the same both ways
        // looks as it did.
        const std::size_t n = run.layers.size();
        bool mirrored = true;
        for (std::size_t i = 0; i < n / 2 && mirrored; ++i)
            mirrored = run.layers[i].species == run.layers[n - 1 - i].species
                       && run.layers[i].width == run.layers[n - 1 - i].width;
        if (mirrored)
            steps << QStringLiteral("Turn every other strip end for end; the layers read the same both ways, "
                                    "so for this design it changes nothing.");
        else
            steps << QStringLiteral("Turn every other strip end for end.");
    }
    const EndGrainBoard& board = run.endGrain;
    if (const QString turned = turnedStripsText(board.turnedStrips, f.exact.strips); !turned.isEmpty())
        steps << (run.flip ? QStringLiteral("Also turn %1 end for end.") : QStringLiteral("Turn %1 end for end."))
                     .arg(turned);
    const double endGrainLength = run.thickness * f.exact.strips;
    const QString thick = inches(run.measurements.ripThickness);
    if (board.slid())
        steps << slideStep(board.slide, board.amount, board.largestSlide, QStringLiteral("the long edges"), fractions)
                     + QStringLiteral("; the end-grain board is %1 long, %2 wide and %3 thick.")
                           .arg(inches(endGrainLength), inches(board.slidWidth), thick);
    else
        steps << QStringLiteral("Glue the strips into the end-grain board, %1 long, %2 wide and %3 thick.")
                     .arg(inches(endGrainLength), inches(run.figures.totalWidth), thick);
    if (run.second) {
        const SecondFigures& second = *run.second;
        steps << QStringLiteral("Rip the end-grain board again along its length into %1 %2 wide with a kerf of %3 "
                                "(%4 lost to the blade); the leftover strip is %5 wide.")
                     .arg(stripsText(second.strips), inches(second.ripThickness), inches(second.kerf),
                          inches(second.bladeWaste), inches(second.leftover));
        if (second.turn && second.strips >= 2)
            steps << QStringLiteral("Turn every other of these strips end for end.");
        // From the exact strip count, as the end-grain board's length above.
        const double finalLength = endGrainLength - second.largestSlide;
        const QString size =
            QStringLiteral("%1 long, %2 wide and %3 thick.").arg(inches(finalLength), inches(second.width), thick);
        if (second.largestSlide > 0)
            steps << slideStep(second.slide, second.amount, second.largestSlide, QStringLiteral("the ends"), fractions)
                         + QStringLiteral("; the final board is ") + size;
        else
            steps << QStringLiteral("Glue the strips into the final board, ") + size;
    }
    const double finished = run.measurements.ripThickness - f.settings.flattenAllowance;
    if (finished > 0)
        steps << QStringLiteral("Flatten the board by sanding or routing to a finished thickness of %1.")
                     .arg(inches(finished));
    else
        steps << QStringLiteral("Flatten the board by sanding or routing: the flattening allowance of %1 leaves "
                                "nothing of the %2 thick strips.")
                     .arg(inches(f.settings.flattenAllowance), inches(run.measurements.ripThickness));
    return steps;
}

} // namespace

Result<CutList> cutList(const Design& design, const ShopSettings& settings)
{
    const Result<Evaluation> run = evaluate(design, speciesOffer(settings));
    if (!run)
        return run.failure();
    return cutList(design, *run, settings);
}

Result<CutList> cutList(const Design& design, const Evaluation& run, const ShopSettings& inchSettings)
{
    const ShopSettings settings = shopSettingsIn(run.unit, inchSettings);
    // A board foot in cubic units of the design.
    const double cubicUnitsPerBoardFoot = cubicInchesPerBoardFoot * std::pow(unitsPerInch(run.unit), 3);
    for (std::size_t k = 0; k < run.layers.size(); ++k) {
        if (!(run.layers[k].width > 0))
            return notRippableFailure(int(k + 1), run.layers[k].width);
    }
    const Result<SpeciesStockWidths> stock = speciesStockWidths(run.layers, run.measurements.kerf);
    if (!stock)
        return stock.failure();

    const double stockThickness = run.thickness + settings.thicknessAllowance;
    const double stockLength = run.measurements.length + settings.lengthAllowance;
    const double share = 1 + settings.waste / 100;
    CutList list;
    QStringList unpriced;
    for (int k = 0; k < int(stock->size()); ++k) {
        if (!(*stock)[std::size_t(k)])
            continue;
        CutListRow row;
        row.species = k;
        row.name = run.species[std::size_t(k)].name;
        for (std::size_t i = 0; i < run.layers.size(); ++i) {
            if (run.layers[i].species == k)
                row.widths << design.layers.at(qsizetype(i)).width;
        }
        row.strips = int(row.widths.size());
        row.stockThickness = stockThickness;
        row.stockWidth = *(*stock)[std::size_t(k)];
        row.stockLength = stockLength;
        row.boardFeet = stockThickness * row.stockWidth * stockLength / cubicUnitsPerBoardFoot * share;
        if (!std::isfinite(row.boardFeet))
            return tooLargeFailure(FieldId(), Figure::BoardFeet);
        list.totalBoardFeet += row.boardFeet;
        if (!std::isfinite(list.totalBoardFeet))
            return tooLargeFailure(FieldId(), Figure::BoardFeet);
        // A price of the settings first, else the design's own record's.
        std::optional<double> price = speciesPrice(settings, row.name);
        if (!price && k >= speciesCount)
            price = run.species[std::size_t(k)].price;
        if (price) {
            row.cost = row.boardFeet * *price;
            list.totalCost = list.totalCost.value_or(0) + *row.cost;
            if (!std::isfinite(*row.cost) || !std::isfinite(*list.totalCost))
                return tooLargeFailure(FieldId(), Figure::Cost);
        } else {
            unpriced << row.name;
        }
        list.rows << row;
    }
    // A total over no price at all is no total; one over some names the rest.
    if (list.totalCost)
        list.unpriced = unpriced;
    list.finishedThickness = run.measurements.ripThickness - settings.flattenAllowance;
    list.fractions = inchFractions(settings);
    list.unit = run.unit;

    const CutFigures exact = exactCutFigures(run.figures, run.measurements);
    if (exact.strips != run.figures.strips)
        list.countNote = QStringLiteral("Counted exactly, the panel gives %1; the window shows %2, as its "
                                        "arithmetic rounds.")
                             .arg(stripsText(exact.strips), toText(run.figures.strips));
    list.steps = cutSteps(StepFigures {run, settings, exact, stockThickness, stockLength}, list.rows);

    // As the steps measure it: from the exact strip count.
    const double endGrainLength = run.thickness * exact.strips;
    list.finishedLength = run.second ? endGrainLength - run.second->largestSlide : endGrainLength;
    list.finishedWidth = run.second            ? run.second->width
                         : run.endGrain.slid() ? run.endGrain.slidWidth
                                               : run.figures.totalWidth;
    list.speciesFacts = settings.library || run.species.size() > std::size_t(speciesCount);
    if (list.speciesFacts) {
        list.checks = boardChecks(run.layers, run.species);
        // The weight takes cubic inches.
        const double volume = list.finishedLength * list.finishedWidth * std::max(list.finishedThickness, 0.0);
        list.weight = boardWeight(run.layers, run.species, volume / std::pow(unitsPerInch(run.unit), 3));
    }
    return list;
}

QString weightLine(const CutList& list)
{
    if (!list.weight)
        return QStringLiteral("Weight: unknown; a species in use has no density.");
    return QStringLiteral("Weight: %1 kg (%2 lb)")
        .arg(roundToTwoDecimals(list.weight->kg), roundToTwoDecimals(list.weight->lb));
}

QString finishedBoardLine(const CutList& list)
{
    return QCoreApplication::translate("CutList", "Finished board: %1 x %2 x %3 %4 (length x width x thickness)")
        .arg(shopText(list.finishedLength, list.fractions), shopText(list.finishedWidth, list.fractions),
             shopText(list.finishedThickness, list.fractions), unitSuffix(list.unit));
}

QString checkLayersText(const BoardCheck& check)
{
    QStringList numbers;
    for (const int layer : check.layers)
        numbers << QString::number(layer);
    return numbers.join(QStringLiteral(", "));
}

QString shopText(double value, int fractions)
{
    if (fractions > 0)
        return inchFraction(value, fractions);
    // A whole number of 64ths is what a tape measure reads: kept as it is.
    if (std::isfinite(value * 64) && value * 64 == std::trunc(value * 64))
        return toText(value);
    const std::optional<double> rounded = roundToThreeDecimals(value);
    return toText(rounded ? *rounded : value);
}

QList<WidthGroup> widthGroups(const QStringList& widths)
{
    QList<WidthGroup> groups;
    QList<std::optional<double>> values;
    for (const QString& width : widths) {
        const std::optional<double> value = toNumber(width);
        const qsizetype found = value ? values.indexOf(value) : -1;
        if (found >= 0) {
            ++groups[found].count;
        } else {
            groups.append({width, 1});
            values.append(value);
        }
    }
    return groups;
}

QStringList widthGroupTexts(const QList<WidthGroup>& groups)
{
    QStringList parts;
    for (const WidthGroup& group : groups)
        parts << (group.count == 1 ? group.width : QStringLiteral("%1 x %2").arg(group.count).arg(group.width));
    return parts;
}

QString roundToTwoDecimals(double value)
{
    // Beyond about 1e306 the product overflows; such a value has no
    // decimals left to round.
    double rounded = std::isfinite(value * 100) ? roundHalfEven(value * 100) / 100 : value;
    if (rounded == 0)
        rounded = 0; // no "-0.00"
    return QString::number(rounded, 'f', 2);
}

QStringList buyListHeadings(LengthUnit unit)
{
    const QString suffix = unitSuffix(unit);
    return {QStringLiteral("Species"),
            QStringLiteral("Strips"),
            QCoreApplication::translate("CutList", "Widths (%1)").arg(suffix),
            QCoreApplication::translate("CutList", "Stock (thickness x width x length, %1)").arg(suffix),
            QStringLiteral("Board feet"),
            QStringLiteral("Cost")};
}

QStringList buyListCells(const CutListRow& row, int fractions)
{
    // As a person reads them: a converted 19mm is 0.748 here.
    QList<WidthGroup> groups = widthGroups(row.widths);
    for (WidthGroup& group : groups) {
        if (const std::optional<double> value = toNumber(group.width))
            group.width = shopText(*value, fractions);
    }
    return {row.name,
            QString::number(row.strips),
            widthGroupTexts(groups).join(QStringLiteral(", ")),
            QStringLiteral("%1 x %2 x %3")
                .arg(shopText(row.stockThickness, fractions), shopText(row.stockWidth, fractions),
                     shopText(row.stockLength, fractions)),
            roundToTwoDecimals(row.boardFeet),
            row.cost ? roundToTwoDecimals(*row.cost) : QString()};
}

QStringList buyListTotals(const CutList& list)
{
    return {QStringLiteral("Total"),
            QString(),
            QString(),
            QString(),
            roundToTwoDecimals(list.totalBoardFeet),
            list.totalCost ? roundToTwoDecimals(*list.totalCost) : QString()};
}

QString unpricedLine(const CutList& list)
{
    if (list.unpriced.isEmpty() || !list.totalCost)
        return QString();
    return QStringLiteral("Total %1; no price for %2")
        .arg(roundToTwoDecimals(*list.totalCost), listedText(list.unpriced));
}

QString finishedLine(const CutList& list)
{
    return QStringLiteral("Finished thickness after flattening: %1")
        .arg(shopText(list.finishedThickness, list.fractions));
}

QList<int> buyListFigureColumns()
{
    return {1, 4, 5};
}

QStringList numberedSteps(const CutList& list)
{
    QStringList steps;
    for (qsizetype i = 0; i < list.steps.size(); ++i)
        steps << QStringLiteral("%1. %2").arg(i + 1).arg(list.steps[i]);
    return steps;
}

QString cutListText(const CutList& list, const QStringList& planLines)
{
    QList<QStringList> table;
    table << buyListHeadings(list.unit);
    for (const CutListRow& row : list.rows)
        table << buyListCells(row, list.fractions);
    table << buyListTotals(list);

    QList<qsizetype> widths(table.first().size(), 0);
    for (const QStringList& line : table) {
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    }
    const QList<int> figures = buyListFigureColumns();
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
    if (const QString unpriced = unpricedLine(list); !unpriced.isEmpty())
        text += unpriced + QLatin1Char('\n');
    text += finishedLine(list) + QLatin1Char('\n');
    if (list.speciesFacts) {
        text += weightLine(list) + QLatin1Char('\n');
        if (!list.checks.isEmpty()) {
            text += QStringLiteral("\nChecks\n");
            for (const BoardCheck& check : list.checks)
                text += check.text + QLatin1Char('\n');
        }
    }
    if (!list.steps.isEmpty()) {
        text += QStringLiteral("\nSteps\n");
        for (const QString& step : numberedSteps(list))
            text += step + QLatin1Char('\n');
        if (!list.countNote.isEmpty())
            text += list.countNote + QLatin1Char('\n');
    }
    if (!planLines.isEmpty())
        text += QStringLiteral("\nPlan\n") + planLines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

QString cutListCsv(const CutList& list)
{
    // Names and widths hold no comma or quote, so no field needs quoting.
    QString csv = QStringLiteral("species,strips,widths,stock_thickness,stock_width,stock_length,board_feet,cost\n");
    for (const CutListRow& row : list.rows) {
        csv += QStringList {row.name,
                            QString::number(row.strips),
                            row.widths.join(QLatin1Char(' ')),
                            toText(row.stockThickness),
                            toText(row.stockWidth),
                            toText(row.stockLength),
                            toText(row.boardFeet),
                            row.cost ? toText(*row.cost) : QString()}
                   .join(QLatin1Char(','));
        csv += QLatin1Char('\n');
    }
    return csv;
}

QJsonObject cutListJson(const CutList& list, const QString& designName, const ShopSettings& inchSettings)
{
    const ShopSettings settings = shopSettingsIn(list.unit, inchSettings);
    const auto optional = [](const std::optional<double>& value) { return value ? QJsonValue(*value) : QJsonValue(); };
    QJsonObject prices;
    const auto& catalogue = speciesCatalogue();
    for (int k = 0; k < speciesCount; ++k) {
        if (settings.prices[k])
            prices.insert(catalogue[k].name, *settings.prices[k]);
    }
    for (auto it = settings.furtherPrices.cbegin(); it != settings.furtherPrices.cend(); ++it)
        prices.insert(it.key(), *it);
    QJsonArray species;
    for (const CutListRow& row : list.rows) {
        QJsonArray groups;
        for (const WidthGroup& group : widthGroups(row.widths))
            groups.append(QJsonObject {{QStringLiteral("width"), group.width}, {QStringLiteral("count"), group.count}});
        species.append(QJsonObject {
            {QStringLiteral("species"), row.name},
            {QStringLiteral("strips"), row.strips},
            {QStringLiteral("widths"), QJsonArray::fromStringList(row.widths)},
            {QStringLiteral("widthgroups"), groups},
            {QStringLiteral("stockthickness"), row.stockThickness},
            {QStringLiteral("stockwidth"), row.stockWidth},
            {QStringLiteral("stocklength"), row.stockLength},
            {QStringLiteral("boardfeet"), row.boardFeet},
            {QStringLiteral("cost"), optional(row.cost)},
        });
    }
    QJsonObject json {
        {QStringLiteral("design"), designName},
        {QStringLiteral("settings"),
         QJsonObject {
             {QStringLiteral("thicknessallowance"), settings.thicknessAllowance},
             {QStringLiteral("lengthallowance"), settings.lengthAllowance},
             {QStringLiteral("waste"), settings.waste},
             {QStringLiteral("flattenallowance"), settings.flattenAllowance},
             {QStringLiteral("prices"), prices},
         }},
        {QStringLiteral("species"), species},
        {QStringLiteral("totalboardfeet"), list.totalBoardFeet},
        {QStringLiteral("totalcost"), optional(list.totalCost)},
        {QStringLiteral("unpriced"), QJsonArray::fromStringList(list.unpriced)},
        {QStringLiteral("finishedthickness"), list.finishedThickness},
        {QStringLiteral("steps"), QJsonArray::fromStringList(list.steps)},
        {QStringLiteral("units"), unitKeyword(list.unit)},
    };
    if (list.speciesFacts) {
        QJsonArray checks;
        for (const BoardCheck& check : list.checks) {
            QJsonArray layers;
            for (const int layer : check.layers)
                layers.append(layer);
            checks.append(QJsonObject {{QStringLiteral("kind"), check.kind},
                                       {QStringLiteral("layers"), layers},
                                       {QStringLiteral("text"), check.text}});
        }
        json.insert(QStringLiteral("checks"), checks);
        json.insert(QStringLiteral("weight"), list.weight ? QJsonValue(QJsonObject {
                                                  {QStringLiteral("kg"), list.weight->kg},
                                                  {QStringLiteral("lb"), list.weight->lb},
                                              })
                                                          : QJsonValue());
    }
    return json;
}
