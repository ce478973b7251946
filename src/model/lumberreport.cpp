/*
 * Turns a finished cutting plan into what people and programs read: steps for the cut list, lines
 * of text, JSON and a price per board. boardPrice() comes first where a price is wanted, since
 * lumberLines() and priceJson() only write out the figures it worked out. The steps and the lines
 * name boards and pieces through the same helpers, so a board reads alike in both. The plan counts
 * volumes in board feet, which become metric only on the way out, when its unit is millimetres. A
 * missing price travels as an empty optional and ends as "unknown" or "no price" in text and null
 * in JSON, not as 0.
 */
#include "model/lumberreport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QMap>

#include <algorithm>

#include "model/conversions.h"

namespace {

// A default QJsonValue is null, so an absent figure keeps its key in the object and can be told
// from a real 0.
QJsonValue optional(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

// One layer however many strips of it, or more: "layer" or "layers".
bool oneLayer(const QList<int>& layers)
{
    // For an empty list all_of returns true without calling the lambda, so first() is not reached.
    return std::all_of(layers.begin(), layers.end(), [&](int layer) { return layer == layers.first(); });
}

// The same layers in the same order as pieceLayersText, as widths.
QString pieceWidthsText(const QList<int>& layers, const QMap<int, double>& widths, int fractions)
{
    QStringList parts;
    QList<int> seen;
    for (const int layer : layers) {
        // A repeated layer is skipped here as in pieceLayersText(), which shows it once with a
        // count. Both lists then have the same number of entries and can be read side by side:
        // layers 1, 1, 2 give "1 (x2) and 2" with two widths.
        if (seen.contains(layer))
            continue;
        seen << layer;
        // A layer missing from the map would be written with width 0, value()'s default.
        parts << shopText(widths.value(layer), fractions);
    }
    return listedText(parts);
}

} // namespace

BoardPrice boardPrice(const CuttingPlan& plan, const ShopSettings& settings)
{
    BoardPrice price;
    // At least one board is assumed, so a setting of 0 or less cannot divide by zero or turn the
    // cost negative.
    const int boards = std::max(1, settings.boards);
    if (plan.totalCost)
        price.materials = *plan.totalCost / boards;
    price.labour = settings.labourHours * settings.hourlyRate;
    price.finish = settings.finish;
    price.margin = settings.margin;
    // The margin is a percentage added on top of the costs: materials 40, labour 30, finish 10 and
    // a margin of 25 ask (40 + 30 + 10) x 1.25 = 100. Without a materials figure the price stays
    // empty rather than leaving the lumber out.
    if (price.materials)
        price.asking = (*price.materials + price.labour + price.finish) * (1 + price.margin / 100);
    return price;
}

QString boardName(const LumberRow& row, LengthUnit unit)
{
    //: A board of the lumber list: species, thickness class as "8/4", width x length
    const QString name = row.surfacing == Surfacing::Rough
                             ? QCoreApplication::translate("LumberReport", "%1 %2 rough %3 x %4")
                             : QCoreApplication::translate("LumberReport", "%1 %2 surfaced %3 x %4");
    // One arg() call with all four texts fills the placeholders in a single pass, so a species
    // name that happens to contain "%1" is not itself filled in.
    return name.arg(row.species, thicknessClassText(row.thickness), shopText(rowWidth(row, unit)),
                    shopText(rowLength(row, unit)));
}

QString boardVolumeText(double boardFeet, LengthUnit unit)
{
    // The argument is in board feet whatever the unit; the unit only chooses how the volume is
    // written.
    if (unit == LengthUnit::Millimetres)
        return metricVolumeText(boardFeet);
    return QCoreApplication::translate("LumberReport", "%1 board feet").arg(roundToTwoDecimals(boardFeet));
}

QString boardSource(const LumberRow& row)
{
    //: Where a board of the plan comes from: the shop's own stock, or the lumber yard
    return row.onHand ? QCoreApplication::translate("LumberReport", "on hand")
                      : QCoreApplication::translate("LumberReport", "buy");
}

QString pieceLayersText(const QList<int>& layers)
{
    QStringList parts;
    QList<int> seen;
    for (const int layer : layers) {
        if (seen.contains(layer))
            continue;
        seen << layer;
        // The count runs over the whole piece, not just neighbours, and stands where the layer
        // first appears: 1, 2, 1 gives "1 (x2)" and then "2".
        const qsizetype times = layers.count(layer);
        parts << (times > 1 ? QStringLiteral("%1 (x%2)").arg(layer).arg(times) : QString::number(layer));
    }
    return listedText(parts);
}

// Builds the sentence from the inside out: a phrase for each piece, joined by commas, goes into
// the sentence for the board. The index must lie within plan.boards, as it is not checked. The
// fractions setting reaches the strip widths and the stock length but not the board's own size,
// which boardName() writes without it.
QString boardStep(const CuttingPlan& plan, qsizetype index, const QList<PlanStrip>& strips, int fractions)
{
    const LengthUnit unit = plan.geometry.unit;
    if (unit == LengthUnit::Millimetres)
        fractions = 0; // fractions are of inches
    // Pieces hold only layer numbers, so the widths are looked up by layer. Strips of the same
    // layer share one entry, and the last one inserted would win.
    QMap<int, double> widths;
    for (const PlanStrip& strip : strips)
        widths.insert(strip.layer, strip.width);
    const PlannedBoard& board = plan.boards[index];
    const QString pieces = board.pieces.size() == 1
                               ? QCoreApplication::translate("LumberReport", "1 piece")
                               : QCoreApplication::translate("LumberReport", "%1 pieces").arg(board.pieces.size());
    QStringList rips;
    for (qsizetype p = 0; p < board.pieces.size(); ++p) {
        const QList<int>& piece = board.pieces[p];
        const QString layers = pieceLayersText(piece);
        const QString wide = pieceWidthsText(piece, widths, fractions);
        // The first piece's phrase carries the verb "rip" and has its number written in, so its
        // placeholders start at the layers, while the later phrases take the piece number as %1. A
        // change to one text needs its own arguments checked.
        if (p == 0)
            rips << (oneLayer(piece)
                         ? QCoreApplication::translate("LumberReport", "from piece 1 rip layer %1 (%2 wide)")
                         : QCoreApplication::translate("LumberReport", "from piece 1 rip layers %1 (%2 wide)"))
                        .arg(layers, wide);
        else
            rips << (oneLayer(piece) ? QCoreApplication::translate("LumberReport", "from piece %1 layer %2 (%3 wide)")
                                     : QCoreApplication::translate("LumberReport", "from piece %1 layers %2 (%3 wide)"))
                        .arg(QString::number(p + 1), layers, wide);
    }
    //: %2 is the board's name, %3 "on hand" or "buy", %4 the pieces as "2 pieces"
    return QCoreApplication::translate("LumberReport", "Board %1, %2, %3: crosscut %4 %5 long; %6.")
        .arg(QString::number(index + 1), boardName(board.lumber, unit), boardSource(board.lumber), pieces,
             shopText(plan.geometry.stockLength, fractions), rips.join(QStringLiteral(", ")));
}

// Works on its own copy of the list and swaps only the leading steps. It relies on the first
// list.rows.size() steps being the rip steps, and must run once per list: a second run would cut
// away steps that it had just put in.
CutList withLumberSteps(CutList list, const CuttingPlan& plan)
{
    // The first steps rip each species from its stock, one a row.
    if (list.steps.size() < list.rows.size())
        return list;
    QStringList steps;
    for (qsizetype b = 0; b < plan.boards.size(); ++b)
        steps << boardStep(plan, b, plan.strips, list.fractions);
    // Strips are gathered by cause, so each cause gets one step naming all its layers. The map is
    // sorted by key, so these steps follow the order of the causes, not that of the strips.
    QMap<UnplacedCause, QList<int>> unplaced;
    for (const UnplacedStrip& strip : plan.unplaced)
        unplaced[strip.cause] << strip.layer;
    for (auto it = unplaced.cbegin(); it != unplaced.cend(); ++it)
        //: %2 is why, as "too wide for every listed board"
        steps << (oneLayer(it.value())
                      ? QCoreApplication::translate("LumberReport", "No listed board takes layer %1: %2.")
                      : QCoreApplication::translate("LumberReport", "No listed board takes layers %1: %2."))
                     .arg(pieceLayersText(it.value()), unplacedCauseText(it.key()));
    // With 3 rows, 10 steps, 4 boards and one cause, the result has 4 + 1 + 7 = 12 steps: the
    // first 3 are dropped and the other 7 follow unchanged.
    list.steps = steps + list.steps.mid(list.rows.size());
    return list;
}

// Writes the boards first, then the totals, the strips without a board, the plan's quality and the
// price. The price is passed in and not checked against the plan, so it should come from
// boardPrice() for the same plan.
QStringList lumberLines(const CuttingPlan& plan, const BoardPrice& price)
{
    QStringList lines;
    const LengthUnit unit = plan.geometry.unit;
    for (qsizetype b = 0; b < plan.boards.size(); ++b) {
        const PlannedBoard& board = plan.boards[b];
        QStringList pieces;
        for (const QList<int>& piece : board.pieces)
            pieces << pieceLayersText(piece);
        //: %4 is the board's volume, as "2.50 board feet" or "5.90 l (0.0059 m³)"
        if (board.cost)
            lines << QCoreApplication::translate("LumberReport", "Board %1: %2, %3, %4, cost %5; pieces: %6")
                         .arg(QString::number(b + 1), boardName(board.lumber, unit), boardSource(board.lumber),
                              boardVolumeText(board.boardFeet, unit), roundToTwoDecimals(*board.cost),
                              pieces.join(QStringLiteral("; ")));
        else
            lines << QCoreApplication::translate("LumberReport", "Board %1: %2, %3, %4, no price; pieces: %5")
                         .arg(QString::number(b + 1), boardName(board.lumber, unit), boardSource(board.lumber),
                              boardVolumeText(board.boardFeet, unit), pieces.join(QStringLiteral("; ")));
    }
    // Only boards not on hand count as bought; the number on hand is the rest, so the two add up
    // to the total: 5 boards with 2 on hand leave 3 to buy.
    qsizetype bought = 0;
    for (const PlannedBoard& board : plan.boards)
        bought += board.lumber.onHand ? 0 : 1;
    const QString boards = QString::number(plan.boards.size());
    const QString onHand = QString::number(plan.boards.size() - bought);
    const QString toBuy = QString::number(bought);
    // The metric texts take a volume that already carries its unit, while the inch texts contain
    // the words "board feet" and take a bare number. That is why each unit has its own pair of
    // texts.
    if (unit == LengthUnit::Millimetres) {
        const QString volume = metricVolumeText(plan.totalBoardFeet);
        if (plan.totalCost)
            //: %4 is the volume to buy, as "5.90 l (0.0059 m³)"
            lines << QCoreApplication::translate("LumberReport",
                                                 "Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost %5")
                         .arg(boards, onHand, toBuy, volume, roundToTwoDecimals(*plan.totalCost));
        else
            lines << QCoreApplication::translate("LumberReport", "Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost "
                                                                 "unknown (a board has no price)")
                         .arg(boards, onHand, toBuy, volume);
    } else {
        const QString feet = roundToTwoDecimals(plan.totalBoardFeet);
        if (plan.totalCost)
            lines << QCoreApplication::translate("LumberReport",
                                                 "Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost %5")
                         .arg(boards, onHand, toBuy, feet, roundToTwoDecimals(*plan.totalCost));
        else
            lines << QCoreApplication::translate("LumberReport", "Boards: %1 (%2 on hand, %3 to buy); %4 board feet "
                                                                 "to buy; cost unknown (a board has no price)")
                         .arg(boards, onHand, toBuy, feet);
    }
    // Here each strip has its own line, unlike withLumberSteps(), which groups them by cause.
    for (const UnplacedStrip& strip : plan.unplaced)
        //: %2 is why, as "too wide for every listed board"
        lines << QCoreApplication::translate("LumberReport", "Layer %1 has no board: %2")
                     .arg(QString::number(strip.layer), unplacedCauseText(strip.cause));
    //: %1 is how good the plan is, as "proven optimal"
    lines << QCoreApplication::translate("LumberReport", "Plan: %1").arg(planQualityText(plan));
    // Materials and the asking price can be absent and go through this; labour and finish are
    // plain numbers and are written directly.
    const auto money = [](const std::optional<double>& value) {
        //: A sum of money that cannot be worked out
        return value ? roundToTwoDecimals(*value) : QCoreApplication::translate("LumberReport", "unknown");
    };
    lines << QCoreApplication::translate("LumberReport",
                                         "Per board: materials %1, labour %2, finish %3, margin %4 %; asking price %5")
                 .arg(money(price.materials), roundToTwoDecimals(price.labour), roundToTwoDecimals(price.finish),
                      toText(price.margin), money(price.asking));
    return lines;
}

// The keys and the words for class, surfacing and cause are untranslated, so a reader of the JSON
// can rely on them in any language. Sizes are in the plan's unit, while the thickness stays the
// class's text.
QJsonObject lumberJson(const CuttingPlan& plan)
{
    const LengthUnit unit = plan.geometry.unit;
    const bool metric = unit == LengthUnit::Millimetres;
    QJsonArray boards;
    for (const PlannedBoard& board : plan.boards) {
        QJsonArray pieces;
        for (const QList<int>& piece : board.pieces) {
            QJsonArray strips;
            // Strips are written as layer numbers in the order of the piece, repeats included, so
            // a layer cut three times appears three times.
            for (const int layer : piece)
                strips.append(layer);
            // Pieces are crosscut to the stock length, so they all carry the same length.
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
        // The object is built with board feet first and then changed, so the two units share the
        // other keys. A metric plan has no "boardfeet" key at all: 8 board feet become about 18.88
        // litres and 0.01888 cubic metres.
        if (metric) {
            object.remove(QStringLiteral("boardfeet"));
            object.insert(QStringLiteral("litres"), board.boardFeet * litresPerBoardFoot);
            object.insert(QStringLiteral("cubicmetres"), board.boardFeet * litresPerBoardFoot / 1000);
        }
        boards.append(object);
    }
    QJsonArray unplaced;
    for (const UnplacedStrip& strip : plan.unplaced)
        unplaced.append(
            QJsonObject {{QStringLiteral("layer"), strip.layer},
                         {QStringLiteral("cause"), QString::fromLatin1(unplacedCauseUntranslated(strip.cause))}});
    QJsonObject json {
        {QStringLiteral("boards"), boards},
        {QStringLiteral("unplaced"), unplaced},
        {QStringLiteral("totalboardfeet"), plan.totalBoardFeet},
        {QStringLiteral("totalcost"), optional(plan.totalCost)},
        {QStringLiteral("optimal"), plan.optimal},
        {QStringLiteral("bound"), plan.bound},
    };
    // The totals swap keys as the boards do above, so both places must change together.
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

// Gives one width per entry of the piece, repeats included, unlike pieceWidthsText(): with layer 1
// at 1.5 and layer 2 at 2, the piece 1, 1, 2 gives 1.5, 1.5, 2. Sums over the result therefore
// count all the strips.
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

// Compares areas, so thickness plays no part, and boards on hand count as much as bought ones.
double offcutShare(const CuttingPlan& plan)
{
    double boards = 0;
    double strips = 0;
    for (const PlannedBoard& board : plan.boards) {
        // Board sizes are converted to the plan's unit, that of the strips and the stock length,
        // before the areas are compared; a list may mix inch and metric rows.
        boards += rowWidth(board.lumber, plan.geometry.unit) * rowLength(board.lumber, plan.geometry.unit);
        for (const QList<int>& piece : board.pieces) {
            for (const double width : pieceStripWidths(plan, piece))
                strips += width * plan.geometry.stockLength;
        }
    }
    // A 6 x 96 board has an area of 576. Two pieces 14 long with strips adding up to 5 and 2 wide
    // use 7 x 14 = 98, so the share is 1 - 98 / 576, about 0.83. The test keeps a plan without
    // boards from dividing by zero.
    return boards > 0 ? 1 - strips / boards : 0;
}
