#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "model/cutfigures.h"
#include "model/design.h"
#include "model/evaluation.h"
#include "model/result.h"
#include "model/specieslibrary.h"

// Planning help worked out from a design: how to glue the panel up in parts
// a planer takes, how long a panel a wanted end-grain board needs, and
// whether the board reads the same from both ends and both sides. Nothing
// here changes the design.

inline constexpr double defaultPlanerWidth = 13; // inches

// Consecutive layers first to last (positions 1 to n), glued up and planed
// together; width is their widths added in layer order, as totalWidth adds.
struct Panel
{
    int first = 0;
    int last = 0;
    double width = 0;

    bool operator==(const Panel&) const = default;
};

enum class SplitKind {
    Fits,        // the whole panel goes through the planer
    Split,       // glued up in two or more panels
    TooWide,     // one layer alone is wider than the planer
    NotPositive, // a layer width of 0 or below
    NoLayers,
    BadPlaner, // a planer width of 0 or below
};

struct PlanerSplit
{
    SplitKind kind = SplitKind::NoLayers;
    double planerWidth = defaultPlanerWidth;
    double panelWidth = 0; // totalWidth of the design
    QList<Panel> panels;   // one when it fits, two or more when split, else none
    int tooWideLayer = 0;  // TooWide: the first layer wider than the planer
    double tooWideWidth = 0;

    bool operator==(const PlanerSplit&) const = default;
};

// Fewest panels of consecutive layers, each at most the planer width; among
// those the split whose widest panel is narrowest; among those the one whose
// cuts come first. Fails, as the cut figures do, on a width that is not a
// number or a panel width too large. At most 64 passes over the layers find
// the narrowest widest panel, then one logarithmic search per panel places
// the cuts: O(n log n) in all.
Result<PlanerSplit> planerSplit(const Design& design, double planerWidth);
// The same from widths already converted, position 1 first, and their sum.
PlanerSplit planerSplit(const std::vector<double>& widths, double total, double planerWidth);

// "The 8.75 in panel fits the 13 in planer.", "Glue up in 2 panels: ..."
// With fractions of 16, 32 or 64 the sentences here write lengths as
// inchFraction() does; 0 writes them as toText does.
QString splitSentence(const PlanerSplit& split, int fractions = 0, LengthUnit unit = LengthUnit::Inches);

// An end-grain board of at least `length`: `strips` strips (thickness times
// strips reaching the length), cut from a panel at least `panelLength` long.
struct Target
{
    double length = 0;
    double strips = 0;
    double panelLength = 0;

    bool operator==(const Target&) const = default;
};

// The smallest length in steps of 1/`steps` of the unit (1/16 in) whose cut
// figures give at least `strips` strips at the pitch. A pitch of 0 or below,
// or a length too large to compute, gives no length; the failure's cause
// says why.
Result<double> panelLengthFor(double strips, double pitch, int steps = 16);

// The suggestion for a wanted end-grain length; a thickness or pitch of 0
// or below gives no suggestion, and the failure tells why.
Result<Target> targetFor(double wanted, double thickness, double pitch);
// The same with the panel length counted exactly from the measurements, as
// the shop steps count strips.
Result<Target> targetFor(double wanted, double thickness, const Measurements& measurements, int steps = 16);

// "For an end-grain board at least X long: S strips from a panel at least L long."
QString targetSentence(const Target& target, int fractions = 0);

// End to end: with flip on and an even count of strips the two ends of the
// end-grain board differ. The lengths for one strip fewer and one more are
// missing only when too large to compute.
struct EndSymmetry
{
    bool evenFlip = false;
    double strips = 0;
    std::optional<double> fewerLength;
    std::optional<double> moreLength;

    bool operator==(const EndSymmetry&) const = default;
};

EndSymmetry endSymmetry(const Design& design, const CutFigures& figures);
// The same from exact figures (exactCutFigures()), with the lengths
// counted exactly, as the shop steps count.
EndSymmetry endSymmetry(const Design& design, const CutFigures& exact, const Measurements& measurements,
                        int steps = 16);

// Empty when the ends do not differ.
QString endSentence(const EndSymmetry& ends, int fractions = 0);

// Side to side: layer i faces layer n + 1 - i; they match with the same
// species text and the same width by toNumber.
struct SideSymmetry
{
    bool symmetric = true;
    int layer = 0; // the first pair that differs, layer < facing
    int facing = 0;
    Layer layerTexts;
    Layer facingTexts;

    bool operator==(const SideSymmetry&) const = default;
};

// Fails on a width that is not a number.
Result<SideSymmetry> sideSymmetry(const Design& design);

QString sideSentence(const SideSymmetry& sides);

// Lengths in inches, as the shop settings keep them.
struct PlanSettings
{
    double planerWidth = defaultPlanerWidth;
    // The end-grain length wanted as typed; none when no suggestion is asked.
    std::optional<QString> wantedLength;
    // Taken off the end-grain board when it is flattened; none leaves the
    // fence advice out.
    std::optional<double> flattenAllowance;
    // The species the design may use besides the nine and its own records.
    SpeciesOffer offer = {};
    // The denominator the lines write lengths in, 0 for decimals.
    int fractions = 0;
};

struct Plan
{
    PlanerSplit split;
    EndSymmetry ends;
    SideSymmetry sides;
    int layerCount = 0;
    // Asked for by a wanted length: the suggestion, or why there is none.
    std::optional<Result<Target>> target;
    std::optional<double> flattenAllowance;
    int fractions = 0;                    // as the settings'
    LengthUnit unit = LengthUnit::Inches; // of every length above, the design's
};

// From the design's one evaluation, in the design's unit (the settings'
// lengths, in inches, converted to it); strips are counted exactly, and a
// board whose layers read the same reversed gets no end-to-end advice,
// since turning its strips changes nothing.
Plan makePlan(const Design& design, const Evaluation& run, const PlanSettings& settings);
// The same, evaluating first: fails exactly when the evaluation does.
Result<Plan> makePlan(const Design& design, const PlanSettings& settings);

// "Flattening takes 0.0625 off: set the fence to the finished thickness
// wanted plus 0.0625."
QString fenceSentence(double flattenAllowance, int fractions = 0);

// The Plan section, one sentence a line: the planer split, the suggestion
// when asked, the end-to-end note when the ends differ, the side-to-side note.
QStringList planLines(const Plan& plan);

// planerwidth, panels [{first, last, width}], toowide null or {layer, width},
// symmetric, asymmetry null or [layer, facing], evenflip, target null or
// {length, strips, panellength}.
QJsonObject planJson(const Plan& plan);
