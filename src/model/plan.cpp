#include "model/plan.h"

#include <QJsonArray>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/conversions.h"
#include "model/failures.h"

namespace
{

// Layers [begin, end) added in layer order, as totalwidth adds them. With
// every width above 0 this never gets smaller when a panel takes in one more
// layer at either end, since rounding keeps the order of sums; the searches
// below rest on that, and never on differences of running sums, which can
// round to another side of the planer width.
double panelwidth(const std::vector<double>& widths, std::size_t begin, std::size_t end)
{
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i)
        sum += widths[i];
    return sum;
}

// The fewest panels of at most `capacity` each, filling every panel from the
// first layer on as far as it goes. Every width must be at most `capacity`.
int fewestpanels(const std::vector<double>& widths, double capacity)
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
double narrowestcapacity(const std::vector<double>& widths, double planerwidth, int count)
{
    std::uint64_t low = std::bit_cast<std::uint64_t>(*std::max_element(widths.begin(), widths.end()));
    std::uint64_t high = std::bit_cast<std::uint64_t>(planerwidth);
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (fewestpanels(widths, std::bit_cast<double>(middle)) <= count)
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
QList<Panel> panelsfromtheend(const std::vector<double>& widths, double capacity)
{
    QList<Panel> panels;
    std::size_t end = widths.size();
    while (end > 0) {
        // Longest panel ending at `end`: double the length while it fits,
        // then halve the gap between a length that fits and one that does not.
        std::size_t fits = 1;
        std::size_t toolong = 0;
        while (fits < end) {
            const std::size_t trial = std::min<std::size_t>(fits * 2, end);
            if (panelwidth(widths, end - trial, end) <= capacity) {
                fits = trial;
            } else {
                toolong = trial;
                break;
            }
        }
        while (toolong > fits + 1) {
            const std::size_t middle = fits + (toolong - fits) / 2;
            if (panelwidth(widths, end - middle, end) <= capacity)
                fits = middle;
            else
                toolong = middle;
        }
        const std::size_t begin = end - fits;
        panels.prepend(Panel {int(begin + 1), int(end), panelwidth(widths, begin, end)});
        end = begin;
    }
    return panels;
}

QString inches(double value)
{
    return totext(value) + QStringLiteral(" in");
}

QString stripcounttext(double strips)
{
    return countedtext(strips, QStringLiteral("strip"), QStringLiteral("strips"));
}

QString layerrange(const Panel& panel)
{
    if (panel.first == panel.last)
        return QString::number(panel.first);
    return QStringLiteral("%1-%2").arg(panel.first).arg(panel.last);
}

// Above this, steps of 1/16 in or single strips are no longer whole doubles.
constexpr double largestcount = 4503599627370496.0; // 2^52

Failure nosuggestion(const FieldId& field, const QString& why)
{
    return {field, QStringLiteral("No length can be suggested: ") + why};
}

Failure toolargetoplan()
{
    return nosuggestion(FieldId::wantedLength(), QStringLiteral("the end-grain length wanted is too large."));
}

// From an arithmetic estimate, the smallest whole number at or above
// `lowest` for which `reaches` holds, `reaches` turning from false to true
// once. Rounding puts the estimate within a step or two of it; more steps
// than a few mean the numbers are too large for whole doubles.
template <typename Reaches>
std::optional<double> settle(double estimate, double lowest, Reaches reaches)
{
    constexpr int moststeps = 16;
    double value = std::max(estimate, lowest);
    for (int step = 0; value > lowest && reaches(value - 1); ++step) {
        if (step == moststeps)
            return std::nullopt;
        --value;
    }
    for (int step = 0; !reaches(value); ++step) {
        if (step == moststeps)
            return std::nullopt;
        ++value;
    }
    return value;
}

Failure nopitch()
{
    return nosuggestion(FieldId::ripThickness(),
                        QStringLiteral("the kerf and the ripping thickness need to add up to more than 0."));
}

bool iseven(double strips)
{
    return std::fmod(strips, 2.0) == 0;
}

// The split from widths that checkedwidths has added up to `total`.
PlanerSplit splitof(const std::vector<double>& widths, double total, double planerwidth)
{
    PlanerSplit split;
    split.planerwidth = planerwidth;
    split.panelwidth = total;
    if (!(planerwidth > 0) || !std::isfinite(planerwidth)) {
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
    if (total <= planerwidth) {
        split.kind = SplitKind::Fits;
        split.panels = {Panel {1, int(widths.size()), total}};
        return split;
    }
    const auto toowide = std::find_if(widths.begin(), widths.end(), [&](double width) { return width > planerwidth; });
    if (toowide != widths.end()) {
        split.kind = SplitKind::TooWide;
        split.toowidelayer = int(toowide - widths.begin()) + 1;
        split.toowidewidth = *toowide;
        return split;
    }
    split.kind = SplitKind::Split;
    const int count = fewestpanels(widths, planerwidth);
    split.panels = panelsfromtheend(widths, narrowestcapacity(widths, planerwidth, count));
    Q_ASSERT(split.panels.size() == count);
    return split;
}

SideSymmetry sidesof(const Design& design, const std::vector<double>& widths)
{
    SideSymmetry sides;
    const int n = design.layerindex();
    for (int i = 0; i < n / 2; ++i) {
        const int j = n - 1 - i;
        if (design.layers[i].woodtype != design.layers[j].woodtype || widths[i] != widths[j]) {
            sides.symmetric = false;
            sides.layer = i + 1;
            sides.facing = j + 1;
            sides.layertexts = design.layers[i];
            sides.facingtexts = design.layers[j];
            break;
        }
    }
    return sides;
}

} // namespace

Result<PlanerSplit> planersplit(const Design& design, double planerwidth)
{
    const Result<LayerWidths> widths = checkedwidths(design);
    if (!widths)
        return widths.failure();
    return splitof(widths->widths, widths->total, planerwidth);
}

PlanerSplit planersplit(const std::vector<double>& widths, double total, double planerwidth)
{
    return splitof(widths, total, planerwidth);
}

QString splitsentence(const PlanerSplit& split)
{
    switch (split.kind) {
    case SplitKind::Fits:
        return QStringLiteral("The %1 panel fits the %2 planer.").arg(inches(split.panelwidth), inches(split.planerwidth));
    case SplitKind::Split: {
        QStringList parts;
        for (const Panel& panel : split.panels)
            parts.append(QStringLiteral("%1 (%2)").arg(layerrange(panel), inches(panel.width)));
        const QString last = parts.takeLast();
        return QStringLiteral("Glue up in %1 panels: layers %2 and %3; plane each, then join them.")
            .arg(QString::number(split.panels.size()), parts.join(QStringLiteral(", ")), last);
    }
    case SplitKind::TooWide:
        return QStringLiteral("Layer %1 (%2) is wider than the %3 planer.")
            .arg(QString::number(split.toowidelayer), inches(split.toowidewidth), inches(split.planerwidth));
    case SplitKind::NotPositive:
        return QStringLiteral("The split needs every width above 0.");
    case SplitKind::NoLayers:
        return QStringLiteral("There are no layers to plane.");
    case SplitKind::BadPlaner:
        return QStringLiteral("The split needs a planer width above 0.");
    }
    return QString();
}

Result<double> panellengthfor(double strips, double pitch)
{
    if (!(pitch > 0))
        return nopitch();
    // Counted in sixteenths, whole numbers that doubles hold exactly; the
    // truncated quotient of the cut figures decides, not the arithmetic.
    const double estimate = std::ceil(strips * pitch * 16);
    if (!(estimate <= largestcount))
        return toolargetoplan();
    const std::optional<double> sixteenths = settle(estimate, 0, [&](double count) {
        const Result<double> cut = stripcount(count / 16, pitch);
        return cut && *cut >= strips;
    });
    if (!sixteenths)
        return toolargetoplan();
    return *sixteenths / 16;
}

namespace
{

template <typename PanelLength>
Result<Target> targetwith(double wanted, double thickness, double pitch, PanelLength panellength)
{
    if (!(thickness > 0))
        return nosuggestion(FieldId::thickness(), QStringLiteral("the thickness needs to be above 0."));
    if (!(pitch > 0))
        return nopitch();
    const double estimate = std::ceil(wanted / thickness);
    if (!(estimate <= largestcount))
        return toolargetoplan();
    // The end-grain length is thickness times strips, as the result texts
    // work it out.
    const std::optional<double> strips =
        settle(estimate, 1, [&](double count) { return thickness * count >= wanted; });
    if (!strips)
        return toolargetoplan();
    const Result<double> length = panellength(*strips);
    if (!length)
        return length.failure();
    return Target {wanted, *strips, *length};
}

// Counted exactly where the numbers allow, else as the floating figures.
Result<double> exactorfloating(double strips, const Measurements& measurements)
{
    if (const std::optional<double> exact = exactpanellength(strips, measurements))
        return *exact;
    return panellengthfor(strips, measurements.kerf + measurements.ripthickness);
}

} // namespace

Result<Target> targetfor(double wanted, double thickness, double pitch)
{
    return targetwith(wanted, thickness, pitch, [pitch](double strips) { return panellengthfor(strips, pitch); });
}

Result<Target> targetfor(double wanted, double thickness, const Measurements& measurements)
{
    return targetwith(wanted, thickness, measurements.kerf + measurements.ripthickness,
                      [&measurements](double strips) { return exactorfloating(strips, measurements); });
}

QString targetsentence(const Target& target)
{
    return QStringLiteral("For an end-grain board at least %1 long: %2 from a panel at least %3 long.")
        .arg(totext(target.length), stripcounttext(target.strips), totext(target.panellength));
}

namespace
{

template <typename PanelLength>
EndSymmetry endswith(const Design& design, const CutFigures& figures, PanelLength panellength)
{
    EndSymmetry ends;
    ends.strips = figures.strips;
    // A dimmed flip box draws as off.
    ends.evenflip = design.flipcheck == 1 && figures.strips >= 2 && iseven(figures.strips);
    if (!ends.evenflip || !(figures.pitch > 0))
        return ends;
    if (const Result<double> fewer = panellength(figures.strips - 1))
        ends.fewerlength = *fewer;
    if (const Result<double> more = panellength(figures.strips + 1))
        ends.morelength = *more;
    return ends;
}

} // namespace

EndSymmetry endsymmetry(const Design& design, const CutFigures& figures)
{
    return endswith(design, figures, [&figures](double strips) { return panellengthfor(strips, figures.pitch); });
}

EndSymmetry endsymmetry(const Design& design, const CutFigures& exact, const Measurements& measurements)
{
    return endswith(design, exact, [&measurements](double strips) { return exactorfloating(strips, measurements); });
}

QString endsentence(const EndSymmetry& ends)
{
    if (!ends.evenflip)
        return QString();
    const QString differ = QStringLiteral("With flip on, %1 strips make the two ends differ; ").arg(totext(ends.strips));
    if (!ends.fewerlength || !ends.morelength)
        return differ + QStringLiteral("an odd number of strips makes the board the same from both ends.");
    return differ
           + QStringLiteral("%1 (length %2) or %3 (length %4) make the board the same from both ends.")
                 .arg(stripcounttext(ends.strips - 1), totext(*ends.fewerlength), stripcounttext(ends.strips + 1),
                      totext(*ends.morelength));
}

Result<SideSymmetry> sidesymmetry(const Design& design)
{
    const Result<LayerWidths> widths = checkedwidths(design);
    if (!widths)
        return widths.failure();
    return sidesof(design, widths->widths);
}

QString sidesentence(const SideSymmetry& sides)
{
    if (sides.symmetric)
        return QStringLiteral("The board is the same from both sides.");
    return QStringLiteral("Layer %1 (%2, %3) faces layer %4 (%5, %6): the board is not the same from both sides.")
        .arg(QString::number(sides.layer), sides.layertexts.woodtype, sides.layertexts.width,
             QString::number(sides.facing), sides.facingtexts.woodtype, sides.facingtexts.width);
}

Plan makeplan(const Design& design, const Evaluation& run, const PlanSettings& settings)
{
    std::vector<double> widths;
    widths.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        widths.push_back(layer.width);
    const CutFigures exact = exactcutfigures(run.figures, run.measurements);

    Plan plan;
    plan.layercount = int(run.layers.size());
    plan.split = splitof(widths, run.figures.totalwidth, settings.planerwidth);
    plan.sides = sidesof(design, widths);
    // A board that reads the same both ways looks the same with every
    // other strip turned: its ends cannot differ. Strips turned one by one,
    // slid or glued up again make ends that no count of flipped strips
    // evens out, so the count is not advised for them.
    const bool patterned = !run.endgrain.turnedstrips.isEmpty() || run.endgrain.slid() || run.second;
    plan.ends = plan.sides.symmetric || patterned ? EndSymmetry {false, exact.strips, std::nullopt, std::nullopt}
                                                  : endsymmetry(design, exact, run.measurements);
    if (settings.wantedlength) {
        const Result<double> wanted = fieldNumber(*settings.wantedlength, FieldId::wantedLength());
        if (wanted && !(*wanted > 0))
            plan.target = Result<Target>(wantedLengthNotPositiveFailure());
        else if (wanted)
            plan.target = targetfor(*wanted, run.thickness, run.measurements);
        else
            plan.target = Result<Target>(wanted.failure());
    }
    plan.flattenallowance = settings.flattenallowance;
    return plan;
}

Result<Plan> makeplan(const Design& design, const PlanSettings& settings)
{
    const Result<Evaluation> run = evaluate(design);
    if (!run)
        return run.failure();
    return makeplan(design, *run, settings);
}

QString fencesentence(double flattenallowance)
{
    return QStringLiteral("Flattening takes %1 off: set the fence to the finished thickness wanted plus %1.")
        .arg(totext(flattenallowance));
}

QStringList planlines(const Plan& plan)
{
    QStringList lines {splitsentence(plan.split)};
    if (plan.target)
        lines.append(*plan.target ? targetsentence(**plan.target) : plan.target->failure().cause);
    if (plan.ends.evenflip)
        lines.append(endsentence(plan.ends));
    // No layers: no sides to compare.
    if (plan.layercount > 0)
        lines.append(sidesentence(plan.sides));
    if (plan.flattenallowance)
        lines.append(fencesentence(*plan.flattenallowance));
    return lines;
}

QJsonObject planjson(const Plan& plan)
{
    QJsonArray panels;
    for (const Panel& panel : plan.split.panels)
        panels.append(QJsonObject {{QStringLiteral("first"), panel.first},
                                   {QStringLiteral("last"), panel.last},
                                   {QStringLiteral("width"), panel.width}});
    const QJsonValue toowide = plan.split.kind == SplitKind::TooWide
                                   ? QJsonValue(QJsonObject {{QStringLiteral("layer"), plan.split.toowidelayer},
                                                             {QStringLiteral("width"), plan.split.toowidewidth}})
                                   : QJsonValue(QJsonValue::Null);
    const QJsonValue asymmetry = plan.sides.symmetric
                                     ? QJsonValue(QJsonValue::Null)
                                     : QJsonValue(QJsonArray {plan.sides.layer, plan.sides.facing});
    QJsonValue target(QJsonValue::Null);
    if (plan.target && *plan.target) {
        const Target& suggestion = **plan.target;
        target = QJsonObject {{QStringLiteral("length"), suggestion.length},
                              {QStringLiteral("strips"), suggestion.strips},
                              {QStringLiteral("panellength"), suggestion.panellength}};
    }
    return QJsonObject {
        {QStringLiteral("planerwidth"), std::isfinite(plan.split.planerwidth) ? QJsonValue(plan.split.planerwidth)
                                                                              : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("panels"), panels},
        {QStringLiteral("toowide"), toowide},
        {QStringLiteral("symmetric"), plan.sides.symmetric},
        {QStringLiteral("asymmetry"), asymmetry},
        {QStringLiteral("evenflip"), plan.ends.evenflip},
        {QStringLiteral("target"), target},
    };
}
