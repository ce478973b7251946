/*
 * Works out what stock to buy for a design and how to cut it, then writes the result as plain
 * text, CSV and JSON. cutList() takes an evaluated design, converts the shop settings to its unit,
 * builds one row per species in use, sums volume and cost, and has cutSteps() word the shop steps,
 * with glueSteps() supplying the panel part. The finished CutList is all the state there is: the
 * line, table and export functions below only read it. The table functions share one column order,
 * so headings, cells, totals and figure columns have to change together.
 */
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
// A litre is a cube of 100 mm, so 100 x 100 x 100 cubic millimetres.
constexpr double cubicMillimetresPerLitre = 1e6;

// The steps and the count note both word their strip counts through here, so they read alike.
QString stripsText(double strips)
{
    return countedText(strips, QCoreApplication::translate("CutList", "%1 strip"),
                       QCoreApplication::translate("CutList", "%1 strips"));
}

// What the steps are made from: the evaluation, the settings and the
// figures the cut list works out.
struct StepFigures
{
    // The three references are not owned: the evaluation, settings and exact figures must outlive
    // this struct. cutList() builds it as a temporary for the one call of cutSteps().
    const Evaluation& run;
    const ShopSettings& settings;
    const CutFigures& exact;
    // Both include the shop's allowances, so they are the sizes before planing and end trimming.
    // run.thickness and run.measurements.length are the sizes after.
    double stockThickness = 0;
    double stockLength = 0;
};

// "Turn strip 4 end for end.", "Also turn strips 2, 5 and 7 end for end.":
// the step for the listed strips the board has, none without one. `also`
// when every other strip is turned already.
QString turnedStripsStep(const QList<int>& turnedStrips, double strips, bool also)
{
    QStringList numbers;
    for (const int k : turnedStrips) {
        // Strip numbers count from 1, and the exact count can be lower than the highest number
        // listed. With 10 strips, a list of 4 and 12 leaves only strip 4.
        if (k >= 1 && k <= strips)
            numbers << QString::number(k);
    }
    // The empty text tells cutSteps() to add no step at all.
    if (numbers.isEmpty())
        return {};
    if (numbers.size() == 1)
        return (also ? QCoreApplication::translate("CutList", "Also turn strip %1 end for end.")
                     : QCoreApplication::translate("CutList", "Turn strip %1 end for end."))
            .arg(numbers.first());
    //: %1 is the strips' numbers, as "2, 5 and 7"
    return (also ? QCoreApplication::translate("CutList", "Also turn strips %1 end for end.")
                 : QCoreApplication::translate("CutList", "Turn strips %1 end for end."))
        .arg(listedText(numbers));
}

// The sliding of strips before a glue-up, the trim that evens the board
// again (off the long edges of the end-grain board, off the ends of the
// final board) and the board it makes.
QString slideStep(SlideKind kind, bool final, double amount, double largest, const QStringList& board, int fractions)
{
    // A fractions value above 0 writes inch fractions, otherwise decimals; see shopText().
    const auto inches = [fractions](double value) { return shopText(value, fractions); };
    QString step;
    // The order of the tests matters: the second branch takes what is left of the end-grain board,
    // and the third can then test for Brick alone, knowing the board is the final one. Each case
    // is a whole sentence, so a translation can order its words freely.
    if (kind == SlideKind::Brick && !final)
        step = QCoreApplication::translate("CutList", "Slide every other strip %1 along its length, glue, then trim %2 "
                                                      "off the long edges; the end-grain board is %3 long, %4 wide and "
                                                      "%5 thick.");
    else if (!final)
        step =
            QCoreApplication::translate("CutList", "Slide each strip %1 along its length past the one before it, "
                                                   "glue, then trim %2 off the long edges; the end-grain board is %3 "
                                                   "long, %4 wide and %5 thick.");
    else if (kind == SlideKind::Brick)
        step =
            QCoreApplication::translate("CutList", "Slide every other strip %1 along its length, glue, then trim %2 "
                                                   "off the ends; the final board is %3 long, %4 wide and %5 thick.");
    else
        step = QCoreApplication::translate("CutList", "Slide each strip %1 along its length past the one before it, "
                                                      "glue, then trim %2 off the ends; the final board is %3 long, %4 "
                                                      "wide and %5 thick.");
    // All five texts go in with one arg() call, so nothing inside an inserted text is taken for a
    // placeholder. value() gives an empty text for a missing position where at() would assert.
    return step.arg(inches(amount), inches(largest), board.value(0), board.value(1), board.value(2));
}

// Adds the steps that turn ripped layers into one panel, trimmed to length and at its planed
// thickness. A panel that has to be split for the planer takes a path of its own and returns
// early; otherwise there is one glue-up step and one trimming step.
void glueSteps(QStringList& steps, const StepFigures& f)
{
    const auto inches = [&f](double value) { return shopText(value, inchFractions(f.settings)); };
    const Evaluation& run = f.run;
    // The planed thickness. Glue-up steps before planing give f.stockThickness instead.
    const QString thick = inches(run.thickness);
    std::vector<double> widths;
    widths.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        widths.push_back(layer.width);
    // Decided from the layer widths in glue-up order and the full panel width, against the planer
    // width already converted to the design's unit. The result names either the panels to make or
    // the layer that cannot fit.
    const PlanerSplit split = planerSplit(widths, run.figures.totalWidth, f.settings.planerWidth);
    const QString length = inches(run.measurements.length);

    // The order is glue, plane, join, trim: the parts keep the stock length until they are joined,
    // so the ends are trimmed once, across the full panel.
    if (split.kind == SplitKind::Split) {
        // Each part goes through the planer alone; the full panel does not.
        for (qsizetype i = 0; i < split.panels.size(); ++i) {
            // first and last are printed as they stand, as layer numbers counted from 1, while the
            // panel's own number is made from the loop index.
            const Panel& part = split.panels[i];
            const QString name = QString::number(i + 1);
            // A part of one layer has nothing to glue, so it is only named as a panel.
            if (part.first == part.last)
                steps << QCoreApplication::translate("CutList", "Layer %1 alone is panel %2, %3 wide, %4 long and %5 "
                                                                "thick.")
                             .arg(QString::number(part.first), name, inches(part.width), inches(f.stockLength),
                                  inches(f.stockThickness));
            else
                steps << QCoreApplication::translate("CutList", "Glue layers %1 to %2 up in order into panel %3, %4 "
                                                                "wide, %5 long and %6 thick.")
                             .arg(QString::number(part.first), QString::number(part.last), name, inches(part.width),
                                  inches(f.stockLength), inches(f.stockThickness));
            steps << QCoreApplication::translate("CutList", "Plane panel %1 to %2 thick.").arg(name, thick);
        }
        // By now each part has been planed, so the joined panel is given at the finished thickness
        // and not at the stock thickness.
        steps << QCoreApplication::translate("CutList", "Join panels 1 to %1 in order into the full panel, %2 wide, %3 "
                                                        "long and %4 thick.")
                     .arg(QString::number(split.panels.size()), inches(run.figures.totalWidth), inches(f.stockLength),
                          thick);
        steps << QCoreApplication::translate("CutList", "Trim the ends of the panel to a length of %1.").arg(length);
        // Leaves before the steps below, which would glue and plane the whole panel a second time.
        return;
    }
    // A single layer is already the panel, so it gets no gluing step.
    if (run.layers.size() == 1)
        steps << QCoreApplication::translate("CutList", "Layer 1 alone is the panel, %1 wide, %2 long and %3 thick.")
                     .arg(inches(run.figures.totalWidth), inches(f.stockLength), inches(f.stockThickness));
    else
        steps << QCoreApplication::translate("CutList", "Glue the layers up in order, 1 to %1, into a panel %2 wide, "
                                                        "%3 long and %4 thick.")
                     .arg(QString::number(run.layers.size()), inches(run.figures.totalWidth), inches(f.stockLength),
                          inches(f.stockThickness));
    // Splitting cannot help when one layer alone exceeds the planer, so the step names that layer
    // and leaves the thicknessing to another method. The unit is written only after the planer
    // width.
    if (split.kind == SplitKind::TooWide)
        //: %3 is the planer's width with its unit, as "13 in"
        steps << QCoreApplication::translate("CutList", "Trim the ends of the panel to a length of %1; layer %2 alone "
                                                        "is wider than the %3 planer, so bring the panel to %4 thick "
                                                        "by other means.")
                     .arg(length, QString::number(split.tooWideLayer),
                          inches(split.planerWidth) + u' ' + unitSuffix(run.unit), thick);
    else
        steps << QCoreApplication::translate("CutList", "Trim the ends of the panel to a length of %1 and plane it to "
                                                        "%2 thick.")
                     .arg(length, thick);
}

// The stock thickness and length are every row's, and the panel's.
QStringList cutSteps(const StepFigures& f, const QList<CutListRow>& rows)
{
    // The steps follow the work at the bench: rip each species, glue up the panel, crosscut it,
    // turn and slide the strips, glue the end-grain board, rip and glue again if there is a second
    // cut, and flatten last.
    QStringList steps;
    const Evaluation& run = f.run;
    const int fractions = inchFractions(f.settings);
    const auto inches = [fractions](double value) { return shopText(value, fractions); };
    // Without layers there is no panel, so the list stays empty and cutListText() leaves out its
    // heading.
    if (run.layers.empty())
        return steps;
    for (const CutListRow& row : rows) {
        // Grouped by the decimal texts, which read back as numbers; each
        // group then written from its first width.
        QStringList widths;
        // Runs parallel to widths: values[i] is the number behind the text widths[i].
        QList<double> values;
        for (const LayerValues& layer : run.layers) {
            if (layer.species == row.species) {
                widths << shopText(layer.width);
                values << layer.width;
            }
        }
        QList<WidthGroup> groups = widthGroups(widths);
        // Only the group's text is replaced; widths keeps the decimal texts, so the lookup works
        // for the later groups too. For layers of 1.5, 2 and 1.5 the groups are 1.5 twice and 2
        // once; the text of 2 is found at position 1, and values[1] is then written as a fraction
        // if the settings ask for one.
        for (WidthGroup& group : groups)
            group.width = inches(values.value(widths.indexOf(group.width)));
        //: %1 is the count of strips, as "3 strips"; %2 the species
        steps << QCoreApplication::translate("CutList", "Rip %1 of %2, %3 wide, from stock %4 thick and %5 long.")
                     .arg(stripsText(row.strips), row.name, listedText(widthGroupTexts(groups)),
                          inches(row.stockThickness), inches(row.stockLength));
    }
    glueSteps(steps, f);
    // Strips, blade waste and leftover are the exact ones, not those in run.figures, so the
    // sentence adds up even where floating arithmetic loses a strip.
    steps << QCoreApplication::translate("CutList", "Crosscut the panel into %1 %2 thick with a kerf of %3 (%4 lost "
                                                    "to the blade); the leftover strip is %5 wide.")
                 .arg(stripsText(f.exact.strips), inches(run.measurements.ripThickness), inches(run.measurements.kerf),
                      inches(f.exact.bladeWaste), inches(f.exact.leftover));
    if (run.flip) {
        // Turned end for end, a strip whose layers read the same both ways
        // looks as it did.
        const std::size_t n = run.layers.size();
        // Compares layers from both ends inward and stops at the first difference in species or
        // width. Five layers compare 1 with 5 and 2 with 4; the middle one has no partner. A
        // single layer compares nothing and counts as mirrored.
        bool mirrored = true;
        for (std::size_t i = 0; i < n / 2 && mirrored; ++i)
            mirrored = run.layers[i].species == run.layers[n - 1 - i].species
                       && run.layers[i].width == run.layers[n - 1 - i].width;
        if (mirrored)
            steps << QCoreApplication::translate("CutList", "Turn every other strip end for end; the layers read the "
                                                            "same both ways, so for this design it changes nothing.");
        else
            steps << QCoreApplication::translate("CutList", "Turn every other strip end for end.");
    }
    const EndGrainBoard& board = run.endGrain;
    // Individually listed strips come after the alternate turning, and run.flip selects the
    // wording with "Also" when that step was already given.
    if (const QString turned = turnedStripsStep(board.turnedStrips, f.exact.strips, run.flip); !turned.isEmpty())
        steps << turned;
    // Each crosscut strip adds the panel's planed thickness to the board's length: 10 strips from
    // a panel 1.25 thick make 12.5. The crosscut thickness becomes the board's thickness.
    const double endGrainLength = run.thickness * f.exact.strips;
    const QString thick = inches(run.measurements.ripThickness);
    // Sliding leaves the long edges uneven, so the board is stated at its width after the trim;
    // without a slide it keeps the panel's full width.
    if (board.slid())
        steps << slideStep(board.slide, false, board.amount, board.largestSlide,
                           {inches(endGrainLength), inches(board.slidWidth), thick}, fractions);
    else
        steps << QCoreApplication::translate("CutList", "Glue the strips into the end-grain board, %1 long, %2 wide "
                                                        "and %3 thick.")
                     .arg(inches(endGrainLength), inches(run.figures.totalWidth), thick);
    // The optional second cut starts from the end-grain board just glued. Its figures come from
    // the evaluation, apart from the length, which is worked out again below.
    if (run.second) {
        const SecondFigures& second = *run.second;
        steps << QCoreApplication::translate("CutList", "Rip the end-grain board again along its length into %1 %2 "
                                                        "wide with a kerf of %3 (%4 lost to the blade); the leftover "
                                                        "strip is %5 wide.")
                     .arg(stripsText(second.strips), inches(second.ripThickness), inches(second.kerf),
                          inches(second.bladeWaste), inches(second.leftover));
        // With fewer than two strips there is no other strip to turn.
        if (second.turn && second.strips >= 2)
            steps << QCoreApplication::translate("CutList", "Turn every other of these strips end for end.");
        // From the exact strip count, as the end-grain board's length above.
        const double finalLength = endGrainLength - second.largestSlide;
        const QStringList size {inches(finalLength), inches(second.width), thick};
        // A slide here makes the ends uneven, so the trim comes off the length. When the largest
        // slide is 0 the length is unchanged and the plain gluing step is enough.
        if (second.largestSlide > 0)
            steps << slideStep(second.slide, true, second.amount, second.largestSlide, size, fractions);
        else
            steps << QCoreApplication::translate("CutList", "Glue the strips into the final board, %1 long, %2 wide "
                                                            "and %3 thick.")
                         .arg(size.value(0), size.value(1), size.value(2));
    }
    // Flattening takes the allowance off the strip thickness: 1.25 less 0.25 leaves 1. An
    // allowance equal to the thickness leaves 0 and takes the second wording, as a larger one
    // does.
    const double finished = run.measurements.ripThickness - f.settings.flattenAllowance;
    if (finished > 0)
        steps << QCoreApplication::translate("CutList", "Flatten the board by sanding or routing to a finished "
                                                        "thickness of %1.")
                     .arg(inches(finished));
    else
        steps << QCoreApplication::translate("CutList", "Flatten the board by sanding or routing: the flattening "
                                                        "allowance of %1 leaves nothing of the %2 thick strips.")
                     .arg(inches(f.settings.flattenAllowance), inches(run.measurements.ripThickness));
    return steps;
}

} // namespace

Result<CutList> cutList(const Design& design, const ShopSettings& settings)
{
    // The evaluation has to know the species the settings offer, so they are passed along. A
    // failure is returned as it is, before any stock is worked out.
    const Result<Evaluation> run = evaluate(design, speciesOffer(settings));
    if (!run)
        return run.failure();
    return cutList(design, *run, settings);
}

// The evaluation must belong to this same design: layer i of the run is matched with layer i of
// the design to fetch the width as typed. The settings come in inches and are converted once here;
// the code after that uses one unit throughout.
Result<CutList> cutList(const Design& design, const Evaluation& run, const ShopSettings& inchSettings)
{
    const ShopSettings settings = shopSettingsIn(run.unit, inchSettings);
    for (std::size_t k = 0; k < run.layers.size(); ++k) {
        // Written as a negated comparison so that a NaN is refused along with zero and negative
        // widths. The failure carries the layer's number counted from 1.
        if (!(run.layers[k].width > 0))
            return notRippableFailure(int(k + 1), run.layers[k].width);
    }
    // One entry per species index, holding the board width that yields all of that species'
    // strips; a species that no layer uses has no value. The kerf is passed in because ripping the
    // strips apart costs width too.
    const Result<SpeciesStockWidths> stock = speciesStockWidths(run.layers, run.measurements.kerf);
    if (!stock)
        return stock.failure();

    const double stockThickness = run.thickness + settings.thicknessAllowance;
    const double stockLength = run.measurements.length + settings.lengthAllowance;
    // Waste is a percentage added on top: 15 gives a factor of 1.15.
    const double share = 1 + settings.waste / 100;
    CutList list;
    list.unit = design.unit;
    const bool metric = design.unit == LengthUnit::Millimetres;
    QStringList unpriced;
    // k is the species index that the layers refer to, so the rows come out in species order and
    // not in layer order.
    for (int k = 0; k < int(stock->size()); ++k) {
        if (!(*stock)[std::size_t(k)])
            continue;
        CutListRow row;
        row.species = k;
        row.name = run.species[std::size_t(k)].name;
        for (std::size_t i = 0; i < run.layers.size(); ++i) {
            // Takes the text from the design, so the row keeps the width as it was typed and not a
            // converted number.
            if (run.layers[i].species == k)
                row.widths << design.layers.at(qsizetype(i)).width;
        }
        // Each layer is ripped as one strip, so the count of widths is the count of strips.
        row.strips = int(row.widths.size());
        row.stockThickness = stockThickness;
        row.stockWidth = *(*stock)[std::size_t(k)];
        row.stockLength = stockLength;
        // Stock 2 x 6 x 24 in is 288 cubic inches, or 2 board feet, and 2.3 with 15 percent waste.
        // Stock 50 x 150 x 1000 mm is 7.5 litres, and 8.625 with the same waste.
        const double volume = stockThickness * row.stockWidth * stockLength;
        if (metric) {
            row.litres = volume / cubicMillimetresPerLitre * share;
            list.totalLitres += row.litres;
            // The total is tested as well as the row, since finite rows can still add up to
            // infinity.
            if (!std::isfinite(row.litres) || !std::isfinite(list.totalLitres))
                return tooLargeFailure(FieldId(), Figure::Volume);
        } else {
            row.boardFeet = volume / cubicInchesPerBoardFoot * share;
            if (!std::isfinite(row.boardFeet))
                return tooLargeFailure(FieldId(), Figure::BoardFeet);
            list.totalBoardFeet += row.boardFeet;
            if (!std::isfinite(list.totalBoardFeet))
                return tooLargeFailure(FieldId(), Figure::BoardFeet);
        }
        // A price of the settings first, else the design's own record's
        // (per board foot, so a millimetre design converts it).
        std::optional<double> price =
            metric ? speciesCubicMetrePrice(settings, row.name) : speciesPrice(settings, row.name);
        // Only species past the built-in catalogue can carry a price of their own; a catalogue
        // species without a price in the settings stays unpriced.
        if (!price && k >= speciesCount) {
            price = run.species[std::size_t(k)].price;
            // From a price per board foot to one per cubic metre, through the number of board feet
            // in 1000 litres. A board foot is about 2.36 litres, so 10 per board foot becomes
            // about 4238 per cubic metre.
            if (price && metric)
                *price *= 1000 / litresPerBoardFoot;
        }
        if (price) {
            // The volume already includes the waste share, so the cost does too. Metric prices are
            // per cubic metre: 8.625 litres at 2000 cost 17.25.
            row.cost = metric ? row.litres / 1000 * *price : row.boardFeet * *price;
            // The total stays without a value until the first priced row, which keeps "no prices
            // known" apart from a cost of 0.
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
    // Can be zero or negative when the allowance uses up the strips. It is kept as it is here, and
    // only the weight below clamps it.
    list.finishedThickness = run.measurements.ripThickness - settings.flattenAllowance;
    list.fractions = inchFractions(settings);
    list.unit = run.unit;

    const CutFigures exact = exactCutFigures(run.figures, run.measurements);
    // Both counts are whole numbers held as doubles, so a plain comparison is enough. The note
    // exists only when they differ.
    if (exact.strips != run.figures.strips)
        list.countNote = QCoreApplication::translate("CutList", "Counted exactly, the panel gives %1; the window shows "
                                                                "%2, as its arithmetic rounds.")
                             .arg(stripsText(exact.strips), toText(run.figures.strips));
    // Needs the finished rows, because the ripping steps are written from them.
    list.steps = cutSteps(StepFigures {run, settings, exact, stockThickness, stockLength}, list.rows);

    // As the steps measure it: from the exact strip count.
    const double endGrainLength = run.thickness * exact.strips;
    list.finishedLength = run.second ? endGrainLength - run.second->largestSlide : endGrainLength;
    // The last operation decides the width: the second cut if there is one, else the trim after
    // sliding, else the panel width unchanged.
    list.finishedWidth = run.second            ? run.second->width
                         : run.endGrain.slid() ? run.endGrain.slidWidth
                                               : run.figures.totalWidth;
    // Checks and weight are worked out only when the settings have a library or the design brings
    // species beyond the catalogue. The writers below test this same flag, so without it those
    // parts are left out altogether.
    list.speciesFacts = settings.library || run.species.size() > std::size_t(speciesCount);
    if (list.speciesFacts) {
        // run.layers refer to run.species by index, so the two have to be passed from the same
        // evaluation.
        list.checks = boardChecks(run.layers, run.species);
        // The weight takes cubic inches.
        const double volume = list.finishedLength * list.finishedWidth * std::max(list.finishedThickness, 0.0);
        // A volume scales with the cube of the length unit: at 25.4 mm to the inch, 16387.064
        // cubic millimetres make one cubic inch. The thickness was held at 0 or above, so the
        // weight cannot turn negative.
        list.weight = boardWeight(run.layers, run.species, volume / std::pow(unitsPerInch(run.unit), 3));
    }
    return list;
}

QString weightLine(const CutList& list)
{
    if (!list.weight)
        return QCoreApplication::translate("CutList", "Weight: unknown; a species in use has no density.");
    return QCoreApplication::translate("CutList", "Weight: %1 kg (%2 lb)")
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

// The one place where a length is worded for the shop. A positive fractions value selects inch
// fractions; otherwise 3/64 stays 0.046875 in full, while 19 mm in inches, 0.748031..., is cut to
// 0.748. The finiteness test covers values so large that multiplying by 64 overflows.
QString shopText(double value, int fractions)
{
    if (fractions > 0)
        return inchFraction(value, fractions);
    // A whole number of 64ths is what a tape measure reads: kept as it is.
    if (std::isfinite(value * 64) && value * 64 == std::trunc(value * 64))
        return toText(value);
    const std::optional<double> rounded = roundToThreeDecimals(value);
    // If rounding yields no value, the number is written unrounded.
    return toText(rounded ? *rounded : value);
}

// Groups by number and not by spelling, wherever the equal widths stand in the list. "1.5", "2"
// and "1.50" give 1.5 twice and 2 once: the first spelling is kept, and the groups stay in order
// of first appearance.
QList<WidthGroup> widthGroups(const QStringList& widths)
{
    QList<WidthGroup> groups;
    // Grows together with groups, so a position found here is also the position of the group to
    // count up.
    QList<std::optional<double>> values;
    for (const QString& width : widths) {
        const std::optional<double> value = toNumber(width);
        // A text that is no number never matches, so each one gets a group of its own.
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
    // The count comes first: two strips of 1.5 read "2 x 1.5", and a single one just "1.5".
    for (const WidthGroup& group : groups)
        parts << (group.count == 1 ? group.width : QStringLiteral("%1 x %2").arg(group.count).arg(group.width));
    return parts;
}

// Gives two decimals even for whole numbers, so 3 becomes "3.00". 2.346 goes through 234.6 and 235
// to "2.35".
QString roundToTwoDecimals(double value)
{
    // Beyond about 1e306 the product overflows; such a value has no
    // decimals left to round.
    double rounded = std::isfinite(value * 100) ? roundHalfEven(value * 100) / 100 : value;
    // -0.001 rounds to negative zero, which compares equal to 0 and is replaced by the positive
    // one.
    if (rounded == 0)
        rounded = 0; // no "-0.00"
    return QString::number(rounded, 'f', 2);
}

QString roundToFourDecimals(double value)
{
    // The same guard as for two decimals: if the product overflows, the value is written without
    // rounding first.
    double rounded = std::isfinite(value * 10000) ? roundHalfEven(value * 10000) / 10000 : value;
    if (rounded == 0)
        rounded = 0;
    return QString::number(rounded, 'f', 4);
}

// Cubic metres are a thousandth of the litres, so they get four decimals where litres get two. 10
// board feet are about 23.60 litres, or 0.0236 cubic metres.
QString metricVolumeText(double boardFeet)
{
    const double litres = boardFeet * litresPerBoardFoot;
    return QCoreApplication::translate("CutList", "%1 l (%2 m³)")
        .arg(roundToTwoDecimals(litres), roundToFourDecimals(litres / 1000));
}

QStringList buyListHeadings(LengthUnit unit)
{
    QStringList headings {
        QCoreApplication::translate("CutList", "Species"),
        //: The heading of the column of strip counts
        QCoreApplication::translate("CutList", "Strips"),
        QCoreApplication::translate("CutList", "Widths (%1)").arg(unitSuffix(unit)),
        QCoreApplication::translate("CutList", "Stock (thickness x width x length, %1)").arg(unitSuffix(unit)),
        QCoreApplication::translate("CutList", "Board feet"),
        QCoreApplication::translate("CutList", "Cost"),
    };
    // Millimetre lists have seven columns instead of six: litres take the place of board feet at
    // position 4, and cubic metres at 5 push the cost to 6. buyListCells(), buyListTotals() and
    // buyListFigureColumns() use the same positions.
    if (unit == LengthUnit::Millimetres) {
        headings.replace(4, QCoreApplication::translate("CutList", "Litres"));
        headings.insert(5, QCoreApplication::translate("CutList", "Cubic metres"));
    }
    return headings;
}

QStringList buyListCells(const CutListRow& row, int fractions, LengthUnit unit)
{
    // As a person reads them: a converted 19mm is 0.748 here.
    QList<WidthGroup> groups = widthGroups(row.widths);
    // Grouping comes first, on the widths as typed, and only then is each group reworded. A width
    // that does not read as a number is shown as it was typed.
    for (WidthGroup& group : groups) {
        if (const std::optional<double> value = toNumber(group.width))
            group.width = shopText(*value, fractions);
    }
    QStringList cells {row.name,
                       QString::number(row.strips),
                       widthGroupTexts(groups).join(QStringLiteral(", ")),
                       QStringLiteral("%1 x %2 x %3")
                           .arg(shopText(row.stockThickness, fractions), shopText(row.stockWidth, fractions),
                                shopText(row.stockLength, fractions)),
                       unit == LengthUnit::Millimetres ? roundToTwoDecimals(row.litres)
                                                       : roundToTwoDecimals(row.boardFeet),
                       row.cost ? roundToTwoDecimals(*row.cost) : QString()};
    // Goes in before the cost, to stand under the heading that buyListHeadings() inserts at the
    // same position.
    if (unit == LengthUnit::Millimetres)
        cells.insert(5, roundToFourDecimals(row.litres / 1000));
    return cells;
}

QStringList buyListTotals(const CutList& list)
{
    // The three empty cells keep the totals under their columns; strips, widths and stock sizes
    // are not summed. The cost is blank when no species has a price.
    const bool metric = list.unit == LengthUnit::Millimetres;
    //: The row of the buy list's totals
    QStringList cells {QCoreApplication::translate("CutList", "Total"),
                       QString(),
                       QString(),
                       QString(),
                       metric ? roundToTwoDecimals(list.totalLitres) : roundToTwoDecimals(list.totalBoardFeet),
                       list.totalCost ? roundToTwoDecimals(*list.totalCost) : QString()};
    if (metric)
        cells.insert(5, roundToFourDecimals(list.totalLitres / 1000));
    return cells;
}

QString unpricedLine(const CutList& list)
{
    // An empty text means there is nothing to say, and cutListText() then writes no line. The test
    // of the total also guards the dereference below.
    if (list.unpriced.isEmpty() || !list.totalCost)
        return QString();
    //: %1 is the total cost; %2 the species without a price, as "Cherry and Bubinga"
    return QCoreApplication::translate("CutList", "Total %1; no price for %2")
        .arg(roundToTwoDecimals(*list.totalCost), listedText(list.unpriced));
}

QString finishedLine(const CutList& list)
{
    return QCoreApplication::translate("CutList", "Finished thickness after flattening: %1")
        .arg(shopText(list.finishedThickness, list.fractions));
}

// Positions counted from 0 of the columns to right-align: strips, volumes and cost. The widths and
// stock columns hold joined texts and stay left-aligned.
QList<int> buyListFigureColumns(LengthUnit unit)
{
    if (unit == LengthUnit::Millimetres)
        return {1, 4, 5, 6};
    return {1, 4, 5};
}

QStringList numberedSteps(const CutList& list)
{
    QStringList steps;
    // Numbers are added only for display; list.steps stays unnumbered, and that is how the JSON
    // gives it.
    for (qsizetype i = 0; i < list.steps.size(); ++i)
        steps << QStringLiteral("%1. %2").arg(i + 1).arg(list.steps[i]);
    return steps;
}

QString cutListText(const CutList& list, const QStringList& planLines)
{
    // The whole table is collected before anything is written, because a column's width depends on
    // its longest cell, heading and total included.
    QList<QStringList> table;
    table << buyListHeadings(list.unit);
    for (const CutListRow& row : list.rows)
        table << buyListCells(row, list.fractions, list.unit);
    table << buyListTotals(list);

    // Sized from the headings, so no row may have more cells than there are headings, or the index
    // below would run past the end.
    QList<qsizetype> widths(table.first().size(), 0);
    for (const QStringList& line : table) {
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    }
    const QList<int> figures = buyListFigureColumns(list.unit);
    QString text = QCoreApplication::translate("CutList", "Buy list") + QLatin1Char('\n');
    for (const QStringList& line : table) {
        QString out;
        for (qsizetype c = 0; c < line.size(); ++c) {
            // Figures stand right-aligned under their heading, names left.
            const bool figure = figures.contains(int(c));
            out += figure ? line[c].rightJustified(widths[c]) : line[c].leftJustified(widths[c]);
            if (c + 1 < line.size())
                out += QStringLiteral("  ");
        }
        // Removes the padding after the last cell, and the gap left before it when the cost is
        // blank.
        text += out.trimmed() + QLatin1Char('\n');
    }
    if (const QString unpriced = unpricedLine(list); !unpriced.isEmpty())
        text += unpriced + QLatin1Char('\n');
    text += finishedLine(list) + QLatin1Char('\n');
    if (list.speciesFacts) {
        text += weightLine(list) + QLatin1Char('\n');
        if (!list.checks.isEmpty()) {
            //: The heading of the board's checks
            text += QLatin1Char('\n') + QCoreApplication::translate("CutList", "Checks") + QLatin1Char('\n');
            for (const BoardCheck& check : list.checks)
                text += check.text + QLatin1Char('\n');
        }
    }
    // The count note belongs to the steps, which use the exact count, so it is written only along
    // with them.
    if (!list.steps.isEmpty()) {
        //: The heading of the cut steps
        text += QLatin1Char('\n') + QCoreApplication::translate("CutList", "Steps") + QLatin1Char('\n');
        for (const QString& step : numberedSteps(list))
            text += step + QLatin1Char('\n');
        if (!list.countNote.isEmpty())
            text += list.countNote + QLatin1Char('\n');
    }
    // The plan's lines are made by the caller; an empty list leaves out the heading too.
    if (!planLines.isEmpty())
        //: The heading of the plan's advice
        text += QLatin1Char('\n') + QCoreApplication::translate("CutList", "Plan") + QLatin1Char('\n')
                + planLines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

QString cutListCsv(const CutList& list)
{
    // Names and widths hold no comma or quote, so no field needs quoting.
    const bool metric = list.unit == LengthUnit::Millimetres;
    // The column names are fixed and not translated, so a program can read the file in any
    // language setting. The fields below must keep this order.
    QString csv = metric ? QStringLiteral("species,strips,widths,stock_thickness,stock_width,stock_length,litres,"
                                          "cubic_metres,cost\n")
                         : QStringLiteral("species,strips,widths,stock_thickness,stock_width,stock_length,board_feet,"
                                          "cost\n");
    for (const CutListRow& row : list.rows) {
        // Numbers are written with toText() and not rounded to two decimals as in the text table.
        // A row's widths share one field, separated by spaces and ungrouped.
        QStringList fields {row.name,
                            QString::number(row.strips),
                            row.widths.join(QLatin1Char(' ')),
                            toText(row.stockThickness),
                            toText(row.stockWidth),
                            toText(row.stockLength)};
        if (metric)
            fields << toText(row.litres) << toText(row.litres / 1000);
        else
            fields << toText(row.boardFeet);
        // A species without a price gets an empty field, so the column count stays the same and no
        // price is not mistaken for a cost of 0.
        fields << (row.cost ? toText(*row.cost) : QString());
        csv += fields.join(QLatin1Char(','));
        csv += QLatin1Char('\n');
    }
    return csv;
}

QJsonObject cutListJson(const CutList& list, const QString& designName, const ShopSettings& inchSettings)
{
    // Converted to the list's unit, so the allowances are in the same unit as the stock sizes
    // beside them.
    const ShopSettings settings = shopSettingsIn(list.unit, inchSettings);
    // A missing value becomes JSON null, so the key is present either way.
    const auto optional = [](const std::optional<double>& value) { return value ? QJsonValue(*value) : QJsonValue(); };
    const bool metric = list.unit == LengthUnit::Millimetres;
    QJsonObject prices;
    const auto& catalogue = speciesCatalogue();
    for (int k = 0; k < speciesCount; ++k) {
        // Only prices that are set are written, under the species' name; a missing key means no
        // price.
        if (settings.prices[k])
            prices.insert(catalogue[k].name, *settings.prices[k]);
    }
    // insert() replaces an existing key, so a further price under a catalogue name would win.
    for (auto it = settings.furtherPrices.cbegin(); it != settings.furtherPrices.cend(); ++it)
        prices.insert(it.key(), *it);
    QJsonArray species;
    for (const CutListRow& row : list.rows) {
        QJsonArray groups;
        // These groups keep the widths as typed, without the rewording that buyListCells() does
        // for people.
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
        if (metric) {
            // toObject() returns a copy, so the changed row has to be put back with replace().
            // Board feet go out because cutList() fills in only litres for a millimetre list.
            QJsonObject metricRow = species.last().toObject();
            metricRow.remove(QStringLiteral("boardfeet"));
            metricRow.insert(QStringLiteral("litres"), row.litres);
            metricRow.insert(QStringLiteral("cubicmetres"), row.litres / 1000);
            species.replace(species.size() - 1, metricRow);
        }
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
    // The same exchange for the totals: board feet are removed, litres and cubic metres come in.
    if (metric) {
        json.remove(QStringLiteral("totalboardfeet"));
        json.insert(QStringLiteral("totallitres"), list.totalLitres);
        json.insert(QStringLiteral("totalcubicmetres"), list.totalLitres / 1000);
        QJsonObject cubicMetrePrices;
        for (int k = 0; k < speciesCount; ++k) {
            if (settings.cubicMetrePrices[k])
                cubicMetrePrices.insert(catalogue[k].name, *settings.cubicMetrePrices[k]);
        }
        for (auto it = settings.furtherCubicMetrePrices.cbegin(); it != settings.furtherCubicMetrePrices.cend(); ++it)
            cubicMetrePrices.insert(it.key(), *it);
        // Again a copy of the nested object, written back after the change. The prices under
        // "prices" stay beside the ones per cubic metre.
        QJsonObject shop = json.value(QStringLiteral("settings")).toObject();
        shop.insert(QStringLiteral("cubicmetreprices"), cubicMetrePrices);
        json.insert(QStringLiteral("settings"), shop);
    }
    // Without these facts both keys are absent. With them, a weight of null means that it could
    // not be worked out, and an empty list of checks that none was raised.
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
