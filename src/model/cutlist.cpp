#include "model/cutlist.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

#include "model/catalogue.h"
#include "model/conversions.h"
#include "model/cutfigures.h"
#include "model/failures.h"
#include "model/plan.h"

namespace {

constexpr double cubicinchesperboardfoot = 144; // 12 x 12 x 1

QString stripstext(double strips)
{
    return countedtext(strips, QStringLiteral("strip"), QStringLiteral("strips"));
}

QString layerstext(const Panel& panel)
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
    double stockthickness = 0;
    double stocklength = 0;
};

// "strip 4", "strips 2, 5 and 7": the listed strips the board has.
QString turnedstripstext(const QList<int>& turnedstrips, double strips)
{
    QStringList numbers;
    for (const int k : turnedstrips) {
        if (k >= 1 && k <= strips)
            numbers << QString::number(k);
    }
    if (numbers.isEmpty())
        return {};
    return (numbers.size() == 1 ? QStringLiteral("strip ") : QStringLiteral("strips ")) + listedtext(numbers);
}

// The sliding of strips before a glue-up and the trim that evens the board
// again, off `edges`.
QString slidestep(SlideKind kind, double amount, double largest, const QString& edges)
{
    const QString slide = kind == SlideKind::Brick
                              ? QStringLiteral("Slide every other strip %1 along its length")
                              : QStringLiteral("Slide each strip %1 along its length past the one before it");
    return (slide + QStringLiteral(", glue, then trim %2 off %3")).arg(shoptext(amount), shoptext(largest), edges);
}

void gluesteps(QStringList& steps, const StepFigures& f)
{
    const Evaluation& run = f.run;
    const QString thick = shoptext(run.thickness);
    const auto panel = [&](double width, double thickness) {
        return QStringLiteral("%1 wide, %2 long and %3 thick")
            .arg(shoptext(width), shoptext(f.stocklength), shoptext(thickness));
    };
    std::vector<double> widths;
    widths.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        widths.push_back(layer.width);
    const PlanerSplit split = planersplit(widths, run.figures.totalwidth, f.settings.planerwidth);
    const QString length = shoptext(run.measurements.length);

    if (split.kind == SplitKind::Split) {
        // Each part goes through the planer alone; the full panel does not.
        for (qsizetype i = 0; i < split.panels.size(); ++i) {
            const Panel& part = split.panels[i];
            const QString name = QStringLiteral("panel %1").arg(i + 1);
            if (part.first == part.last)
                steps << QStringLiteral("Layer %1 alone is %2, %3.")
                             .arg(QString::number(part.first), name, panel(part.width, f.stockthickness));
            else
                steps << QStringLiteral("Glue %1 up in order into %2, %3.")
                             .arg(layerstext(part), name, panel(part.width, f.stockthickness));
            steps << QStringLiteral("Plane %1 to %2 thick.").arg(name, thick);
        }
        steps << QStringLiteral("Join panels 1 to %1 in order into the full panel, %2.")
                     .arg(QString::number(split.panels.size()), panel(run.figures.totalwidth, run.thickness));
        steps << QStringLiteral("Trim the ends of the panel to a length of %1.").arg(length);
        return;
    }
    const QString whole = panel(run.figures.totalwidth, f.stockthickness);
    if (run.layers.size() == 1)
        steps << QStringLiteral("Layer 1 alone is the panel, %1.").arg(whole);
    else
        steps << QStringLiteral("Glue the layers up in order, 1 to %1, into a panel %2.")
                     .arg(QString::number(run.layers.size()), whole);
    if (split.kind == SplitKind::TooWide)
        steps << QStringLiteral("Trim the ends of the panel to a length of %1; layer %2 alone is wider than the "
                                "%3 planer, so bring the panel to %4 thick by other means.")
                     .arg(length, QString::number(split.toowidelayer),
                          shoptext(split.planerwidth) + QStringLiteral(" in"), thick);
    else
        steps << QStringLiteral("Trim the ends of the panel to a length of %1 and plane it to %2 thick.")
                     .arg(length, thick);
}

// The stock thickness and length are every row's, and the panel's.
QStringList cutsteps(const StepFigures& f, const QList<CutListRow>& rows)
{
    QStringList steps;
    const Evaluation& run = f.run;
    if (run.layers.empty())
        return steps;
    for (const CutListRow& row : rows) {
        QStringList widths;
        for (const LayerValues& layer : run.layers) {
            if (layer.species == row.species)
                widths << shoptext(layer.width);
        }
        steps << QStringLiteral("Rip %1 of %2, %3 wide, from stock %4 thick and %5 long.")
                     .arg(stripstext(row.strips), row.name, listedtext(widthgrouptexts(widthgroups(widths))),
                          shoptext(row.stockthickness), shoptext(row.stocklength));
    }
    gluesteps(steps, f);
    steps << QStringLiteral("Crosscut the panel into %1 %2 thick with a kerf of %3 (%4 lost to the blade); "
                            "the leftover strip is %5 wide.")
                 .arg(stripstext(f.exact.strips), shoptext(run.measurements.ripthickness),
                      shoptext(run.measurements.kerf), shoptext(f.exact.bladewaste), shoptext(f.exact.leftover));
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
    const EndGrainBoard& board = run.endgrain;
    if (const QString turned = turnedstripstext(board.turnedstrips, f.exact.strips); !turned.isEmpty())
        steps << (run.flip ? QStringLiteral("Also turn %1 end for end.") : QStringLiteral("Turn %1 end for end."))
                     .arg(turned);
    const double endgrainlength = run.thickness * f.exact.strips;
    const QString thick = shoptext(run.measurements.ripthickness);
    if (board.slid())
        steps << slidestep(board.slide, board.amount, board.largestslide, QStringLiteral("the long edges"))
                     + QStringLiteral("; the end-grain board is %1 long, %2 wide and %3 thick.")
                           .arg(shoptext(endgrainlength), shoptext(board.slidwidth), thick);
    else
        steps << QStringLiteral("Glue the strips into the end-grain board, %1 long, %2 wide and %3 thick.")
                     .arg(shoptext(endgrainlength), shoptext(run.figures.totalwidth), thick);
    if (run.second) {
        const SecondFigures& second = *run.second;
        steps << QStringLiteral("Rip the end-grain board again along its length into %1 %2 wide with a kerf of %3 "
                                "(%4 lost to the blade); the leftover strip is %5 wide.")
                     .arg(stripstext(second.strips), shoptext(second.ripthickness), shoptext(second.kerf),
                          shoptext(second.bladewaste), shoptext(second.leftover));
        if (second.turn && second.strips >= 2)
            steps << QStringLiteral("Turn every other of these strips end for end.");
        const QString size = QStringLiteral("%1 long, %2 wide and %3 thick.")
                                 .arg(shoptext(second.length), shoptext(second.width), thick);
        if (second.largestslide > 0)
            steps << slidestep(second.slide, second.amount, second.largestslide, QStringLiteral("the ends"))
                         + QStringLiteral("; the final board is ") + size;
        else
            steps << QStringLiteral("Glue the strips into the final board, ") + size;
    }
    const double finished = run.measurements.ripthickness - f.settings.flattenallowance;
    if (finished > 0)
        steps << QStringLiteral("Flatten the board by sanding or routing to a finished thickness of %1.")
                     .arg(shoptext(finished));
    else
        steps << QStringLiteral("Flatten the board by sanding or routing: the flattening allowance of %1 leaves "
                                "nothing of the %2 thick strips.")
                     .arg(shoptext(f.settings.flattenallowance), shoptext(run.measurements.ripthickness));
    return steps;
}

} // namespace

Result<CutList> cutlist(const Design& design, const ShopSettings& settings)
{
    const Result<Evaluation> run = evaluate(design);
    if (!run)
        return run.failure();
    return cutlist(design, *run, settings);
}

Result<CutList> cutlist(const Design& design, const Evaluation& run, const ShopSettings& settings)
{
    for (std::size_t k = 0; k < run.layers.size(); ++k) {
        if (!(run.layers[k].width > 0))
            return notRippableFailure(int(k + 1), run.layers[k].width);
    }
    const Result<StockWidths> stock = stockwidths(run.layers, run.measurements.kerf);
    if (!stock)
        return stock.failure();

    const auto& catalogue = speciescatalogue();
    const double stockthickness = run.thickness + settings.thicknessallowance;
    const double stocklength = run.measurements.length + settings.lengthallowance;
    const double share = 1 + settings.waste / 100;
    CutList list;
    QStringList unpriced;
    for (int k = 0; k < speciescount; ++k) {
        if (!(*stock)[k])
            continue;
        CutListRow row;
        row.species = k;
        row.name = catalogue[k].name;
        for (std::size_t i = 0; i < run.layers.size(); ++i) {
            if (run.layers[i].species == k)
                row.widths << design.layers.at(qsizetype(i)).width;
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
        } else {
            unpriced << row.name;
        }
        list.rows << row;
    }
    // A total over no price at all is no total; one over some names the rest.
    if (list.totalcost)
        list.unpriced = unpriced;
    list.finishedthickness = run.measurements.ripthickness - settings.flattenallowance;

    const CutFigures exact = exactcutfigures(run.figures, run.measurements);
    if (exact.strips != run.figures.strips)
        list.countnote = QStringLiteral("Counted exactly, the panel gives %1; the window shows %2, as its "
                                        "arithmetic rounds.")
                             .arg(stripstext(exact.strips), totext(run.figures.strips));
    list.steps = cutsteps(StepFigures {run, settings, exact, stockthickness, stocklength}, list.rows);
    return list;
}

QString shoptext(double value)
{
    // A whole number of 64ths is what a tape measure reads: kept as it is.
    if (std::isfinite(value * 64) && value * 64 == std::trunc(value * 64))
        return totext(value);
    const std::optional<double> rounded = roundthree(value);
    return totext(rounded ? *rounded : value);
}

QList<WidthGroup> widthgroups(const QStringList& widths)
{
    QList<WidthGroup> groups;
    QList<std::optional<double>> values;
    for (const QString& width : widths) {
        const std::optional<double> value = tonumber(width);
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

QStringList widthgrouptexts(const QList<WidthGroup>& groups)
{
    QStringList parts;
    for (const WidthGroup& group : groups)
        parts << (group.count == 1 ? group.width : QStringLiteral("%1 x %2").arg(group.count).arg(group.width));
    return parts;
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
            QStringLiteral("Widths (in)"),  QStringLiteral("Stock (thickness x width x length, in)"),
            QStringLiteral("Board feet"), QStringLiteral("Cost")};
}

QStringList buylistcells(const CutListRow& row)
{
    // As a person reads them: a converted 19mm is 0.748 here.
    QList<WidthGroup> groups = widthgroups(row.widths);
    for (WidthGroup& group : groups) {
        if (const std::optional<double> value = tonumber(group.width))
            group.width = shoptext(*value);
    }
    return {row.name,
            QString::number(row.strips),
            widthgrouptexts(groups).join(QStringLiteral(", ")),
            QStringLiteral("%1 x %2 x %3")
                .arg(shoptext(row.stockthickness), shoptext(row.stockwidth), shoptext(row.stocklength)),
            roundtwo(row.boardfeet),
            row.cost ? roundtwo(*row.cost) : QString()};
}

QStringList buylisttotals(const CutList& list)
{
    return {QStringLiteral("Total"), QString(), QString(), QString(), roundtwo(list.totalboardfeet),
            list.totalcost ? roundtwo(*list.totalcost) : QString()};
}

QString unpricedline(const CutList& list)
{
    if (list.unpriced.isEmpty() || !list.totalcost)
        return QString();
    return QStringLiteral("Total %1; no price for %2").arg(roundtwo(*list.totalcost), listedtext(list.unpriced));
}

QString finishedline(const CutList& list)
{
    return QStringLiteral("Finished thickness after flattening: %1").arg(shoptext(list.finishedthickness));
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
    if (const QString unpriced = unpricedline(list); !unpriced.isEmpty())
        text += unpriced + QLatin1Char('\n');
    text += finishedline(list) + QLatin1Char('\n');
    if (!list.steps.isEmpty()) {
        text += QStringLiteral("\nSteps\n");
        for (const QString& step : numberedsteps(list))
            text += step + QLatin1Char('\n');
        if (!list.countnote.isEmpty())
            text += list.countnote + QLatin1Char('\n');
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
        QJsonArray groups;
        for (const WidthGroup& group : widthgroups(row.widths))
            groups.append(QJsonObject {{QStringLiteral("width"), group.width}, {QStringLiteral("count"), group.count}});
        species.append(QJsonObject {
            {QStringLiteral("species"), row.name},
            {QStringLiteral("strips"), row.strips},
            {QStringLiteral("widths"), QJsonArray::fromStringList(row.widths)},
            {QStringLiteral("widthgroups"), groups},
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
             {QStringLiteral("flattenallowance"), settings.flattenallowance},
             {QStringLiteral("prices"), prices},
         }},
        {QStringLiteral("species"), species},
        {QStringLiteral("totalboardfeet"), list.totalboardfeet},
        {QStringLiteral("totalcost"), optional(list.totalcost)},
        {QStringLiteral("unpriced"), QJsonArray::fromStringList(list.unpriced)},
        {QStringLiteral("finishedthickness"), list.finishedthickness},
        {QStringLiteral("steps"), QJsonArray::fromStringList(list.steps)},
    };
}
