#include "model/lumberreport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QMap>

#include <algorithm>

#include "model/conversions.h"

namespace {

QJsonValue optional(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

// "layer" for one layer however many strips of it, "layers" for more.
QString layersWord(const QList<int>& layers)
{
    const bool one = std::all_of(layers.begin(), layers.end(), [&](int layer) { return layer == layers.first(); });
    return one ? QStringLiteral("layer") : QStringLiteral("layers");
}

// The same layers in the same order as pieceLayersText, as widths.
QString pieceWidthsText(const QList<int>& layers, const QMap<int, double>& widths, int fractions)
{
    QStringList parts;
    QList<int> seen;
    for (const int layer : layers) {
        if (seen.contains(layer))
            continue;
        seen << layer;
        parts << shopText(widths.value(layer), fractions);
    }
    return listedText(parts);
}

} // namespace

BoardPrice boardPrice(const CuttingPlan& plan, const ShopSettings& settings)
{
    BoardPrice price;
    const int boards = std::max(1, settings.boards);
    if (plan.totalCost)
        price.materials = *plan.totalCost / boards;
    price.labour = settings.labourHours * settings.hourlyRate;
    price.finish = settings.finish;
    price.margin = settings.margin;
    if (price.materials)
        price.asking = (*price.materials + price.labour + price.finish) * (1 + price.margin / 100);
    return price;
}

QString boardName(const LumberRow& row, LengthUnit unit)
{
    return QStringLiteral("%1 %2 %3 %4 x %5")
        .arg(row.species, thicknessClassText(row.thickness), surfacingText(row.surfacing),
             shopText(rowWidth(row, unit)), shopText(rowLength(row, unit)));
}

QString boardVolumeText(double boardFeet, LengthUnit unit)
{
    if (unit == LengthUnit::Millimetres)
        return metricVolumeText(boardFeet);
    return QStringLiteral("%1 board feet").arg(roundToTwoDecimals(boardFeet));
}

QString boardSource(const LumberRow& row)
{
    return row.onHand ? QStringLiteral("on hand") : QStringLiteral("buy");
}

QString pieceLayersText(const QList<int>& layers)
{
    QStringList parts;
    QList<int> seen;
    for (const int layer : layers) {
        if (seen.contains(layer))
            continue;
        seen << layer;
        const qsizetype times = layers.count(layer);
        parts << (times > 1 ? QStringLiteral("%1 (x%2)").arg(layer).arg(times) : QString::number(layer));
    }
    return listedText(parts);
}

QString boardStep(const CuttingPlan& plan, qsizetype index, const QList<PlanStrip>& strips, int fractions)
{
    const LengthUnit unit = plan.geometry.unit;
    if (unit == LengthUnit::Millimetres)
        fractions = 0; // fractions are of inches
    QMap<int, double> widths;
    for (const PlanStrip& strip : strips)
        widths.insert(strip.layer, strip.width);
    const PlannedBoard& board = plan.boards[index];
    const QString pieces =
        board.pieces.size() == 1 ? QStringLiteral("1 piece") : QStringLiteral("%1 pieces").arg(board.pieces.size());
    QStringList rips;
    for (qsizetype p = 0; p < board.pieces.size(); ++p) {
        const QList<int>& piece = board.pieces[p];
        rips << QStringLiteral("%1%2 %3 (%4 wide)")
                    .arg(p == 0 ? QStringLiteral("from piece 1 rip ") : QStringLiteral("from piece %1 ").arg(p + 1),
                         layersWord(piece), pieceLayersText(piece), pieceWidthsText(piece, widths, fractions));
    }
    return QStringLiteral("Board %1, %2, %3: crosscut %4 %5 long; %6.")
        .arg(QString::number(index + 1), boardName(board.lumber, unit), boardSource(board.lumber), pieces,
             shopText(plan.geometry.stockLength, fractions), rips.join(QStringLiteral(", ")));
}

CutList withLumberSteps(CutList list, const CuttingPlan& plan)
{
    // The first steps rip each species from its stock, one a row.
    if (list.steps.size() < list.rows.size())
        return list;
    QStringList steps;
    for (qsizetype b = 0; b < plan.boards.size(); ++b)
        steps << boardStep(plan, b, plan.strips, list.fractions);
    QMap<UnplacedCause, QList<int>> unplaced;
    for (const UnplacedStrip& strip : plan.unplaced)
        unplaced[strip.cause] << strip.layer;
    for (auto it = unplaced.cbegin(); it != unplaced.cend(); ++it)
        steps << QStringLiteral("No listed board takes %1 %2: %3.")
                     .arg(layersWord(it.value()), pieceLayersText(it.value()), unplacedCauseText(it.key()));
    list.steps = steps + list.steps.mid(list.rows.size());
    return list;
}

QStringList lumberLines(const CuttingPlan& plan, const BoardPrice& price)
{
    QStringList lines;
    const LengthUnit unit = plan.geometry.unit;
    for (qsizetype b = 0; b < plan.boards.size(); ++b) {
        const PlannedBoard& board = plan.boards[b];
        QStringList pieces;
        for (const QList<int>& piece : board.pieces)
            pieces << pieceLayersText(piece);
        lines << QStringLiteral("Board %1: %2, %3, %4%5; pieces: %6")
                     .arg(QString::number(b + 1), boardName(board.lumber, unit), boardSource(board.lumber),
                          boardVolumeText(board.boardFeet, unit),
                          board.cost ? QStringLiteral(", cost ") + roundToTwoDecimals(*board.cost)
                                     : QStringLiteral(", no price"),
                          pieces.join(QStringLiteral("; ")));
    }
    qsizetype bought = 0;
    for (const PlannedBoard& board : plan.boards)
        bought += board.lumber.onHand ? 0 : 1;
    const QString totalCost =
        plan.totalCost ? roundToTwoDecimals(*plan.totalCost) : QStringLiteral("unknown (a board has no price)");
    if (unit == LengthUnit::Millimetres)
        lines << QCoreApplication::translate("LumberReport", "Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost %5")
                     .arg(plan.boards.size())
                     .arg(plan.boards.size() - bought)
                     .arg(bought)
                     .arg(metricVolumeText(plan.totalBoardFeet), totalCost);
    else
        lines << QStringLiteral("Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost %5")
                     .arg(plan.boards.size())
                     .arg(plan.boards.size() - bought)
                     .arg(bought)
                     .arg(roundToTwoDecimals(plan.totalBoardFeet), totalCost);
    for (const UnplacedStrip& strip : plan.unplaced)
        lines << QStringLiteral("Layer %1 has no board: %2").arg(strip.layer).arg(unplacedCauseText(strip.cause));
    lines << QStringLiteral("Plan: %1").arg(planQualityText(plan));
    const auto money = [](const std::optional<double>& value) {
        return value ? roundToTwoDecimals(*value) : QStringLiteral("unknown");
    };
    lines << QStringLiteral("Per board: materials %1, labour %2, finish %3, margin %4 %; asking price %5")
                 .arg(money(price.materials), roundToTwoDecimals(price.labour), roundToTwoDecimals(price.finish),
                      toText(price.margin), money(price.asking));
    return lines;
}

QJsonObject lumberJson(const CuttingPlan& plan)
{
    const LengthUnit unit = plan.geometry.unit;
    const bool metric = unit == LengthUnit::Millimetres;
    QJsonArray boards;
    for (const PlannedBoard& board : plan.boards) {
        QJsonArray pieces;
        for (const QList<int>& piece : board.pieces) {
            QJsonArray strips;
            for (const int layer : piece)
                strips.append(layer);
            pieces.append(QJsonObject {{QStringLiteral("length"), plan.geometry.stockLength},
                                       {QStringLiteral("strips"), strips}});
        }
        QJsonObject object {
            {QStringLiteral("species"), board.lumber.species},
            {QStringLiteral("thickness"), thicknessClassText(board.lumber.thickness)},
            {QStringLiteral("surfacing"), surfacingText(board.lumber.surfacing)},
            {QStringLiteral("width"), rowWidth(board.lumber, unit)},
            {QStringLiteral("length"), rowLength(board.lumber, unit)},
            {QStringLiteral("onhand"), board.lumber.onHand},
            {QStringLiteral("boardfeet"), board.boardFeet},
            {QStringLiteral("cost"), optional(board.cost)},
            {QStringLiteral("pieces"), pieces},
        };
        if (metric) {
            object.remove(QStringLiteral("boardfeet"));
            object.insert(QStringLiteral("litres"), board.boardFeet * litresPerBoardFoot);
            object.insert(QStringLiteral("cubicmetres"), board.boardFeet * litresPerBoardFoot / 1000);
        }
        boards.append(object);
    }
    QJsonArray unplaced;
    for (const UnplacedStrip& strip : plan.unplaced)
        unplaced.append(QJsonObject {{QStringLiteral("layer"), strip.layer},
                                     {QStringLiteral("cause"), unplacedCauseText(strip.cause)}});
    QJsonObject json {
        {QStringLiteral("boards"), boards},
        {QStringLiteral("unplaced"), unplaced},
        {QStringLiteral("totalboardfeet"), plan.totalBoardFeet},
        {QStringLiteral("totalcost"), optional(plan.totalCost)},
        {QStringLiteral("optimal"), plan.optimal},
        {QStringLiteral("bound"), plan.bound},
    };
    if (metric) {
        json.remove(QStringLiteral("totalboardfeet"));
        json.insert(QStringLiteral("totallitres"), plan.totalBoardFeet * litresPerBoardFoot);
        json.insert(QStringLiteral("totalcubicmetres"), plan.totalBoardFeet * litresPerBoardFoot / 1000);
    }
    return json;
}

QJsonObject priceJson(const BoardPrice& price)
{
    return QJsonObject {
        {QStringLiteral("materials"), optional(price.materials)},
        {QStringLiteral("labour"), price.labour},
        {QStringLiteral("finish"), price.finish},
        {QStringLiteral("margin"), price.margin},
        {QStringLiteral("asking"), optional(price.asking)},
    };
}

QList<double> pieceStripWidths(const CuttingPlan& plan, const QList<int>& piece)
{
    QMap<int, double> widths;
    for (const PlanStrip& strip : plan.strips)
        widths.insert(strip.layer, strip.width);
    QList<double> out;
    for (const int layer : piece)
        out << widths.value(layer);
    return out;
}

double offcutShare(const CuttingPlan& plan)
{
    double boards = 0;
    double strips = 0;
    for (const PlannedBoard& board : plan.boards) {
        boards += rowWidth(board.lumber, plan.geometry.unit) * rowLength(board.lumber, plan.geometry.unit);
        for (const QList<int>& piece : board.pieces) {
            for (const double width : pieceStripWidths(plan, piece))
                strips += width * plan.geometry.stockLength;
        }
    }
    return boards > 0 ? 1 - strips / boards : 0;
}
