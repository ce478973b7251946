#include "model/plan.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/conversions.h"
#include "model/failures.h"
#include "model/inchfraction.h"
#include "model/lengthunit.h"

namespace {

// Layers [begin, end) added in layer order, as totalWidth adds them. With
// every width above 0 this never gets smaller when a panel takes in one more
// layer at either end, since rounding keeps the order of sums; the searches
// below rest on that, and never on differences of running sums, which can
// round to another side of the planer width.
double panelWidth(const std::vector<double>& widths, std::size_t begin, std::size_t end)
{
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i)
        sum += widths[i];
    return sum;
}

// The fewest panels of at most `capacity` each, filling every panel from the
// first layer on as far as it goes. Every width must be at most `capacity`.
int fewestPanels(const std::vector<double>& widths, double capacity)
{
    int count = 0;
    std::size_t i = 0;
    const std::size_t n = widths.size();
    while (i < n) {
        double sum = widths[i++];
        while (i < n && sum + widths[i] <= capacity)
            sum += widths[i++];
        ++count;
    }
    return count;
}

// The narrowest widest panel for `count` panels: the smallest double that
// still allows them. Positive doubles order as their bit patterns, so this is
// a binary search over at most 64 bits, exact by construction.
double narrowestCapacity(const std::vector<double>& widths, double planerWidth, int count)
{
    std::uint64_t low = std::bit_cast<std::uint64_t>(*std::max_element(widths.begin(), widths.end()));
    std::uint64_t high = std::bit_cast<std::uint64_t>(planerWidth);
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (fewestPanels(widths, std::bit_cast<double>(middle)) <= count)
            high = middle;
        else
            low = middle + 1;
    }
    return std::bit_cast<double>(low);
}

// Panels of at most `capacity`, each as long as it goes from the last layer
// backwards. Counted from the end, each of its cuts lies at or before the
// matching cut of any other split within the capacity, so it has the fewest
// panels and, among splits of that many, the cuts that come first.
QList<Panel> panelsFromTheEnd(const std::vector<double>& widths, double capacity)
{
    QList<Panel> panels;
    std::size_t end = widths.size();
    while (end > 0) {
        // Longest panel ending at `end`: double the length while it fits,
        // then halve the gap between a length that fits and one that does not.
        std::size_t fits = 1;
        std::size_t tooLong = 0;
        while (fits < end) {
            const std::size_t trial = std::min<std::size_t>(fits * 2, end);
            if (panelWidth(widths, end - trial, end) <= capacity) {
                fits = trial;
            } else {
                tooLong = trial;
                break;
            }
        }
        while (tooLong > fits + 1) {
            const std::size_t middle = fits + (tooLong - fits) / 2;
            if (panelWidth(widths, end - middle, end) <= capacity)
                fits = middle;
            else
                tooLong = middle;
        }
        const std::size_t begin = end - fits;
        panels.prepend(Panel {int(begin + 1), int(end), panelWidth(widths, begin, end)});
        end = begin;
    }
    return panels;
}

// As toText writes it, or with fractions of 16, 32 or 64 as
// inchFraction() does.
QString lengthText(double value, int fractions)
{
    return fractions > 0 ? inchFraction(value, fractions) : toText(value);
}

QString inches(double value, int fractions, LengthUnit unit)
{
    return lengthText(value, fractions) + u' ' + unitSuffix(unit);
}

QString stripCountText(double strips)
{
    return countedText(strips, QCoreApplication::translate("Plan", "%1 strip"),
                       QCoreApplication::translate("Plan", "%1 strips"));
}

QString layerRange(const Panel& panel)
{
    if (panel.first == panel.last)
        return QString::number(panel.first);
    return QStringLiteral("%1-%2").arg(panel.first).arg(panel.last);
}

// Above this, steps of 1/16 in or single strips are no longer whole doubles.
constexpr double largestCount = 4503599627370496.0; // 2^52

Failure tooLargeToPlan()
{
    return {
        FieldId::wantedLength(),
        QCoreApplication::translate("Plan", "No length can be suggested: the end-grain length wanted is too large.")};
}

// From an arithmetic estimate, the smallest whole number at or above
// `lowest` for which `reaches` holds, `reaches` turning from false to true
// once. Rounding puts the estimate within a step or two of it; more steps
// than a few mean the numbers are too large for whole doubles.
template <typename Reaches>
std::optional<double> settle(double estimate, double lowest, Reaches reaches)
{
    constexpr int mostSteps = 16;
    double value = std::max(estimate, lowest);
    for (int step = 0; value > lowest && reaches(value - 1); ++step) {
        if (step == mostSteps)
            return std::nullopt;
        --value;
    }
    for (int step = 0; !reaches(value); ++step) {
        if (step == mostSteps)
            return std::nullopt;
        ++value;
    }
    return value;
}

Failure noPitch()
{
    return {FieldId::ripThickness(),
            QCoreApplication::translate("Plan",
                                        "No length can be suggested: the kerf and the ripping thickness need to "
                                        "add up to more than 0.")};
}

bool isEven(double strips)
{
    return std::fmod(strips, 2.0) == 0;
}

// The split from widths that checkedWidths has added up to `total`.
PlanerSplit splitOf(const std::vector<double>& widths, double total, double planerWidth)
{
    PlanerSplit split;
    split.planerWidth = planerWidth;
    split.panelWidth = total;
    if (!(planerWidth > 0) || !std::isfinite(planerWidth)) {
        split.kind = SplitKind::BadPlaner;
        return split;
    }
    if (widths.empty()) {
        split.kind = SplitKind::NoLayers;
        return split;
    }
    if (std::any_of(widths.begin(), widths.end(), [](double width) { return width <= 0; })) {
        split.kind = SplitKind::NotPositive;
        return split;
    }
    if (total <= planerWidth) {
        split.kind = SplitKind::Fits;
        split.panels = {Panel {1, int(widths.size()), total}};
        return split;
    }
    const auto tooWide = std::find_if(widths.begin(), widths.end(), [&](double width) { return width > planerWidth; });
    if (tooWide != widths.end()) {
        split.kind = SplitKind::TooWide;
        split.tooWideLayer = int(tooWide - widths.begin()) + 1;
        split.tooWideWidth = *tooWide;
        return split;
    }
    split.kind = SplitKind::Split;
    const int count = fewestPanels(widths, planerWidth);
    split.panels = panelsFromTheEnd(widths, narrowestCapacity(widths, planerWidth, count));
    Q_ASSERT(split.panels.size() == count);
    return split;
}

SideSymmetry sidesOf(const Design& design, const std::vector<double>& widths)
{
    SideSymmetry sides;
    const int n = design.layerCount();
    for (int i = 0; i < n / 2; ++i) {
        const int j = n - 1 - i;
        if (design.layers[i].woodType != design.layers[j].woodType || widths[i] != widths[j]) {
            sides.symmetric = false;
            sides.layer = i + 1;
            sides.facing = j + 1;
            sides.layerTexts = design.layers[i];
            sides.facingTexts = design.layers[j];
            break;
        }
    }
    return sides;
}

} // namespace

Result<PlanerSplit> planerSplit(const Design& design, double planerWidth)
{
    const Result<LayerWidths> widths = checkedWidths(design);
    if (!widths)
        return widths.failure();
    return splitOf(widths->widths, widths->total, planerWidth);
}

PlanerSplit planerSplit(const std::vector<double>& widths, double total, double planerWidth)
{
    return splitOf(widths, total, planerWidth);
}

QString splitSentence(const PlanerSplit& split, int fractions, LengthUnit unit)
{
    const auto inches = [fractions, unit](double value) { return ::inches(value, fractions, unit); };
    switch (split.kind) {
    case SplitKind::Fits:
        //: %1 and %2 are widths with their unit, as "8.75 in"
        return QCoreApplication::translate("Plan", "The %1 panel fits the %2 planer.")
            .arg(inches(split.panelWidth), inches(split.planerWidth));
    case SplitKind::Split: {
        QStringList parts;
        for (const Panel& panel : split.panels)
            parts.append(QStringLiteral("%1 (%2)").arg(layerRange(panel), inches(panel.width)));
        const QString last = parts.takeLast();
        //: %2 and %3 are panels as "1-3 (6 in)": their layers and their width
        return QCoreApplication::translate("Plan",
                                           "Glue up in %1 panels: layers %2 and %3; plane each, then join them.")
            .arg(QString::number(split.panels.size()), parts.join(QStringLiteral(", ")), last);
    }
    case SplitKind::TooWide:
        return QCoreApplication::translate("Plan", "Layer %1 (%2) is wider than the %3 planer.")
            .arg(QString::number(split.tooWideLayer), inches(split.tooWideWidth), inches(split.planerWidth));
    case SplitKind::NotPositive:
        return QCoreApplication::translate("Plan", "The split needs every width above 0.");
    case SplitKind::NoLayers:
        return QCoreApplication::translate("Plan", "There are no layers to plane.");
    case SplitKind::BadPlaner:
        return QCoreApplication::translate("Plan", "The split needs a planer width above 0.");
    }
    return QString();
}

Result<double> panelLengthFor(double strips, double pitch, int steps)
{
    if (!(pitch > 0))
        return noPitch();
    // Counted in steps (sixteenths of an inch), whole numbers that doubles
    // hold exactly; the truncated quotient of the cut figures decides, not
    // the arithmetic.
    const double estimate = std::ceil(strips * pitch * steps);
    if (!(estimate <= largestCount))
        return tooLargeToPlan();
    const std::optional<double> sixteenths = settle(estimate, 0, [&](double count) {
        const Result<double> cut = stripCount(count / steps, pitch);
        return cut && *cut >= strips;
    });
    if (!sixteenths)
        return tooLargeToPlan();
    return *sixteenths / steps;
}

namespace {

template <typename PanelLength>
Result<Target> targetWith(double wanted, double thickness, double pitch, PanelLength panelLength)
{
    if (!(thickness > 0))
        return Failure {FieldId::thickness(), QCoreApplication::translate("Plan", "No length can be suggested: the "
                                                                                  "thickness needs to be above 0.")};
    if (!(pitch > 0))
        return noPitch();
    const double estimate = std::ceil(wanted / thickness);
    if (!(estimate <= largestCount))
        return tooLargeToPlan();
    // The end-grain length is thickness times strips, as the result texts
    // work it out.
    const std::optional<double> strips = settle(estimate, 1, [&](double count) { return thickness * count >= wanted; });
    if (!strips)
        return tooLargeToPlan();
    const Result<double> length = panelLength(*strips);
    if (!length)
        return length.failure();
    return Target {wanted, *strips, *length};
}

// Counted exactly where the numbers allow, else as the floating figures.
Result<double> exactOrFloating(double strips, const Measurements& measurements, int steps)
{
    if (const std::optional<double> exact = exactPanelLength(strips, measurements, steps))
        return *exact;
    return panelLengthFor(strips, measurements.kerf + measurements.ripThickness, steps);
}

} // namespace

Result<Target> targetFor(double wanted, double thickness, double pitch)
{
    return targetWith(wanted, thickness, pitch, [pitch](double strips) { return panelLengthFor(strips, pitch); });
}

Result<Target> targetFor(double wanted, double thickness, const Measurements& measurements, int steps)
{
    return targetWith(wanted, thickness, measurements.kerf + measurements.ripThickness,
                      [&measurements, steps](double strips) { return exactOrFloating(strips, measurements, steps); });
}

QString targetSentence(const Target& target, int fractions)
{
    //: %2 is the count of strips, as "12 strips"
    return QCoreApplication::translate("Plan", "For an end-grain board at least %1 long: %2 from a panel at least %3 "
                                               "long.")
        .arg(lengthText(target.length, fractions), stripCountText(target.strips),
             lengthText(target.panelLength, fractions));
}

namespace {

template <typename PanelLength>
EndSymmetry endsWith(const Design& design, const CutFigures& figures, PanelLength panelLength)
{
    EndSymmetry ends;
    ends.strips = figures.strips;
    // A dimmed flip box draws as off.
    ends.evenFlip = design.flipEveryOtherStrip == 1 && figures.strips >= 2 && isEven(figures.strips);
    if (!ends.evenFlip || !(figures.pitch > 0))
        return ends;
    if (const Result<double> fewer = panelLength(figures.strips - 1))
        ends.fewerLength = *fewer;
    if (const Result<double> more = panelLength(figures.strips + 1))
        ends.moreLength = *more;
    return ends;
}

} // namespace

EndSymmetry endSymmetry(const Design& design, const CutFigures& figures)
{
    return endsWith(design, figures, [&figures](double strips) { return panelLengthFor(strips, figures.pitch); });
}

EndSymmetry endSymmetry(const Design& design, const CutFigures& exact, const Measurements& measurements, int steps)
{
    return endsWith(design, exact,
                    [&measurements, steps](double strips) { return exactOrFloating(strips, measurements, steps); });
}

QString endSentence(const EndSymmetry& ends, int fractions)
{
    if (!ends.evenFlip)
        return QString();
    if (!ends.fewerLength || !ends.moreLength)
        return QCoreApplication::translate("Plan", "With flip on, %1 strips make the two ends differ; an odd number of "
                                                   "strips makes the board the same from both ends.")
            .arg(toText(ends.strips));
    //: %2 and %4 are counts of strips, as "11 strips"
    return QCoreApplication::translate("Plan", "With flip on, %1 strips make the two ends differ; %2 (length %3) or %4 "
                                               "(length %5) make the board the same from both ends.")
        .arg(toText(ends.strips), stripCountText(ends.strips - 1), lengthText(*ends.fewerLength, fractions),
             stripCountText(ends.strips + 1), lengthText(*ends.moreLength, fractions));
}

Result<SideSymmetry> sideSymmetry(const Design& design)
{
    const Result<LayerWidths> widths = checkedWidths(design);
    if (!widths)
        return widths.failure();
    return sidesOf(design, widths->widths);
}

QString sideSentence(const SideSymmetry& sides)
{
    if (sides.symmetric)
        return QCoreApplication::translate("Plan", "The board is the same from both sides.");
    //: %2 and %5 are species, %3 and %6 widths
    return QCoreApplication::translate("Plan", "Layer %1 (%2, %3) faces layer %4 (%5, %6): the board is not the same "
                                               "from both sides.")
        .arg(QString::number(sides.layer), sides.layerTexts.woodType, sides.layerTexts.width,
             QString::number(sides.facing), sides.facingTexts.woodType, sides.facingTexts.width);
}

Plan makePlan(const Design& design, const Evaluation& run, const PlanSettings& inchSettings)
{
    // The settings' lengths in the design's unit; fractions are for inches.
    PlanSettings settings = inchSettings;
    settings.planerWidth = fromInches(inchSettings.planerWidth, run.unit);
    if (settings.flattenAllowance)
        settings.flattenAllowance = fromInches(*inchSettings.flattenAllowance, run.unit);
    if (run.unit != LengthUnit::Inches)
        settings.fractions = 0;
    const int steps = measuringSteps(run.unit);
    std::vector<double> widths;
    widths.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        widths.push_back(layer.width);
    const CutFigures exact = exactCutFigures(run.figures, run.measurements);

    Plan plan;
    plan.layerCount = int(run.layers.size());
    plan.split = splitOf(widths, run.figures.totalWidth, settings.planerWidth);
    plan.sides = sidesOf(design, widths);
    // A board that reads the same both ways looks the same with every
    // other strip turned: its ends cannot differ. Strips turned one by one,
    // slid or glued up again make ends that no count of flipped strips
    // evens out, so the count is not advised for them.
    const bool patterned = !run.endGrain.turnedStrips.isEmpty() || run.endGrain.slid() || run.second;
    plan.ends = plan.sides.symmetric || patterned ? EndSymmetry {false, exact.strips, std::nullopt, std::nullopt}
                                                  : endSymmetry(design, exact, run.measurements, steps);
    if (settings.wantedLength) {
        const Result<double> wanted = fieldNumber(*settings.wantedLength, FieldId::wantedLength());
        if (wanted && !(*wanted > 0))
            plan.target = Result<Target>(wantedLengthNotPositiveFailure());
        else if (wanted)
            plan.target = targetFor(*wanted, run.thickness, run.measurements, steps);
        else
            plan.target = Result<Target>(wanted.failure());
    }
    plan.flattenAllowance = settings.flattenAllowance;
    plan.fractions = settings.fractions;
    plan.unit = run.unit;
    return plan;
}

Result<Plan> makePlan(const Design& design, const PlanSettings& settings)
{
    const Result<Evaluation> run = evaluate(design, settings.offer);
    if (!run)
        return run.failure();
    return makePlan(design, *run, settings);
}

QString fenceSentence(double flattenAllowance, int fractions)
{
    return QCoreApplication::translate("Plan", "Flattening takes %1 off: set the fence to the finished thickness "
                                               "wanted plus %1.")
        .arg(lengthText(flattenAllowance, fractions));
}

QStringList planLines(const Plan& plan)
{
    QStringList lines {splitSentence(plan.split, plan.fractions, plan.unit)};
    if (plan.target)
        lines.append(*plan.target ? targetSentence(**plan.target, plan.fractions) : plan.target->failure().cause);
    if (plan.ends.evenFlip)
        lines.append(endSentence(plan.ends, plan.fractions));
    // No layers: no sides to compare.
    if (plan.layerCount > 0)
        lines.append(sideSentence(plan.sides));
    if (plan.flattenAllowance)
        lines.append(fenceSentence(*plan.flattenAllowance, plan.fractions));
    return lines;
}

QJsonObject planJson(const Plan& plan)
{
    QJsonArray panels;
    for (const Panel& panel : plan.split.panels)
        panels.append(QJsonObject {{QStringLiteral("first"), panel.first},
                                   {QStringLiteral("last"), panel.last},
                                   {QStringLiteral("width"), panel.width}});
    const QJsonValue tooWide = plan.split.kind == SplitKind::TooWide
                                   ? QJsonValue(QJsonObject {{QStringLiteral("layer"), plan.split.tooWideLayer},
                                                             {QStringLiteral("width"), plan.split.tooWideWidth}})
                                   : QJsonValue(QJsonValue::Null);
    const QJsonValue asymmetry = plan.sides.symmetric ? QJsonValue(QJsonValue::Null)
                                                      : QJsonValue(QJsonArray {plan.sides.layer, plan.sides.facing});
    QJsonValue target(QJsonValue::Null);
    if (plan.target && *plan.target) {
        const Target& suggestion = **plan.target;
        target = QJsonObject {{QStringLiteral("length"), suggestion.length},
                              {QStringLiteral("strips"), suggestion.strips},
                              {QStringLiteral("panellength"), suggestion.panelLength}};
    }
    return QJsonObject {
        {QStringLiteral("planerwidth"),
         std::isfinite(plan.split.planerWidth) ? QJsonValue(plan.split.planerWidth) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("panels"), panels},
        {QStringLiteral("toowide"), tooWide},
        {QStringLiteral("symmetric"), plan.sides.symmetric},
        {QStringLiteral("asymmetry"), asymmetry},
        {QStringLiteral("evenflip"), plan.ends.evenFlip},
        {QStringLiteral("target"), target},
    };
}
