#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/woodspecies.h"

// A width's number as last converted, kept with the text it came from, so
// that a text is converted once however often it is read. It holds only
// while the text is the same: any assignment to the text makes it stale, so
// no edit has to clear it. Filled by const readers, so one layer must not be
// read from two threads at once.
class ConvertedWidth
{
public:
    // toNumber(text), from the last conversion when it was of this text.
    std::optional<double> of(const QString& text) const;

private:
    mutable QString m_text;
    mutable std::optional<double> m_number;
    mutable bool m_filled = false;
};

// One strip of the glue-up. Both fields hold the text as the user typed it.
struct Layer
{
    QString woodType = QStringLiteral("Purpleheart");
    QString width = QStringLiteral("1");
    // Not part of the layer's value: only widthNumber() reads it.
    ConvertedWidth widthCache = {};

    // The width as a number (toNumber), nothing when the text is none.
    std::optional<double> widthNumber() const { return widthCache.of(width); }

    bool operator==(const Layer& other) const { return woodType == other.woodType && width == other.width; }
};

// How the strips of a glue-up are slid against each other along their
// length: not at all, every other one by the amount (brick), or each one
// by the amount more than the one before (step).
enum class SlideKind { None, Brick, Step };

struct StripSlide
{
    SlideKind kind = SlideKind::None;
    QString amount = QStringLiteral("0"); // as typed; 0 slides nothing

    bool operator==(const StripSlide&) const = default;
};

// The end-grain board ripped again along its length and glued up a second
// time.
struct SecondGlueUp
{
    QString ripThickness = QStringLiteral("1.25"); // width of the second strips, as typed
    int turn = 0;                                  // 1 turns every other second strip end for end
    StripSlide slide;

    bool operator==(const SecondGlueUp&) const = default;
};

// The unit a design's measurements are written in. Inches unless the
// design says otherwise; millimetre designs keep their texts in mm.
enum class LengthUnit { Inches, Millimetres };

// Everything the user enters for one board. Measurements stay text until a
// calculation converts them, so a design may hold texts that are no numbers.
struct Design
{
    QString thickness = QStringLiteral("1.5");
    QString length = QStringLiteral("20");
    QString kerf = QStringLiteral("0.125");
    QString ripThickness = QStringLiteral("1.25");
    int flipEveryOtherStrip = 0;          // 0 off, 1 on, 2 dimmed (only a file sets it; draws as off)
    int blackBorders = 1;                 // the same values
    int showLeftoverStrip = 0;            // 0 or 1; never stored in a file
    int viewScale = 300;                  // twips of picture per inch of wood, 0 to 1000
    QList<Layer> layers;                  // position 1 is layers[0]
    LengthUnit unit = LengthUnit::Inches; // of every measurement text above and below

    // The moves beyond the stripes; their defaults change nothing.
    QList<int> turnedStrips;            // end-grain strips turned besides the flip, ascending, each once
    StripSlide slide;                   // of the end-grain strips
    std::optional<SecondGlueUp> second; // none: no second glue-up
    // The file's species records: woods beyond the nine with their colour
    // and figures, so that the design draws the same on any machine.
    QList<WoodSpecies> species;
    // Records of a design file that this program does not know, as read,
    // so that saving writes them back.
    QStringList extraRecords;

    // State of the Add command: disabled only by an append that makes
    // exactly 200 layers and enabled by every removal of the last layer, so
    // it depends on history, not on the count.
    bool canAddLayer = true;

    int layerCount() const { return int(layers.size()); }
    // Remove Last works while there is a layer to remove.
    bool canRemoveLayer() const { return !layers.isEmpty(); }

    bool operator==(const Design&) const = default;
};

// The count at which an append disables the Add command.
inline constexpr int addLayerLimit = 200;
// The most layers a design can have: its file stores the count as a 16-bit
// whole number.
inline constexpr int layerMaximum = 32767;

// The width a new layer gets: 1 in, or 25 mm in a millimetre design.
[[nodiscard]] QString defaultLayerWidth(LengthUnit unit);

// The layer list operations. Positions run from 1 to layerCount(); a new
// layer is Purpleheart of the default width of the design's unit.
void appendLayer(Design& design);
void removeLastLayer(Design& design);    // requires at least one layer
void insertLayer(Design& design, int k); // 1 <= k <= n, or n + 1 for behind the last
void deleteLayer(Design& design, int k); // 1 <= k <= n
// Places layer k directly after the layer that stood at position d (first
// for d = 0), 0 <= d <= n. Returns false, changing nothing, when the layer
// already stands there (d == k or d == k - 1): then nothing regenerates.
bool moveLayer(Design& design, int k, int d);

// Replaces the whole list as Open does: every present layer removed as the
// last one, then one append per new layer, so both command states end as
// those steps leave them.
void replaceLayers(Design& design, const QList<Layer>& layers);
