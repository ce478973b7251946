#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "model/catalogue.h"
#include "model/design.h"
#include "model/result.h"

// The end-grain board after its strips are turned and slid, and the final
// board of a second glue-up, as geometry in inches. Pure: the pictures, the
// figures and the tests all read the boards from here.
//
// End-grain coordinates: x runs along the board's length across the strips
// (strip k covers [(k - 1) T, k T)), y across them from 0 to the slid width
// W1, the first layer at y = 0 in an unturned, unslid strip.

// The slide of strip (or second strip) k, counted from 1: none, the amount
// for even k (brick), or (k - 1) times the amount (step).
[[nodiscard]] double slideOf(SlideKind kind, double amount, qint64 k);
// The largest slide among strips 1 to count; 0 when there are none.
[[nodiscard]] double largestSlide(SlideKind kind, double amount, double count);

// The amount of a slide as a number: 0 for no slide (its text unread), a
// failure naming `field` when the text is no number or below 0.
[[nodiscard]] Result<double> slideAmount(const StripSlide& slide, const FieldId& field);

// Whether strip k is turned end for end: the flip turns every even strip,
// and being in the list turns it (once more).
[[nodiscard]] bool stripTurned(bool flip, const QList<int>& turnedStrips, qint64 k);

// The design's list with strip k added or taken out: one click on a strip.
void toggleTurnedStrip(Design& design, int k);

struct EndGrainBoard
{
    double strips = 0;    // n, a whole number
    double thickness = 0; // T, the width of each strip
    double width = 0;     // W, the panel width
    bool flip = false;
    QList<int> turnedStrips;
    SlideKind slide = SlideKind::None;
    double amount = 0;       // A
    double largestSlide = 0; // max s_k
    double slidWidth = 0;    // W1 = W - max s_k
    // Layer i (from 0) lies in [bounds[i], bounds[i + 1]) of an unturned
    // strip: the layer widths added in order from 0.
    std::vector<double> bounds;

    double length() const { return strips * thickness; } // L1
    bool slid() const { return largestSlide > 0; }
};

// From the converted thickness, the strip count and the layer widths.
// Fails on the slide amount (no number, below 0) and when the slides take
// the whole width (W1 <= 0, with a slide amount above 0).
[[nodiscard]] Result<EndGrainBoard> endGrainBoard(const Design& design, double thickness, double strips,
                                                  const std::vector<double>& widths);

// What shows at one point of a board.
struct BoardSpot
{
    int layer = -1;      // from 0; -1 outside the board or where no layer lies
    qint64 strip = 0;    // the end-grain strip, from 1
    bool turned = false; // that strip turned end for end
    double position = 0; // across the unturned, unslid strip, 0 to W

    bool operator==(const BoardSpot&) const = default;
};

// The layer at (x, y) of the end-grain board: strip k = floor(x / T) + 1 at
// p = y + max(s) - s_k, read at W - p when the strip is turned.
[[nodiscard]] BoardSpot endGrainSpot(const EndGrainBoard& board, double x, double y);

// The strip k = floor(x / T) + 1 that covers (x, y) of the slid and trimmed
// end-grain board; 0 outside the board (beyond its strips or its width W1),
// so that a click beside the board picks no strip.
[[nodiscard]] qint64 endGrainStripAt(const EndGrainBoard& board, double x, double y);

// Which part of a strip's layers shows in the slid and trimmed board: layer
// `layer` from y0 to y1 (y0 < y1), in the board's y. A strip's pieces in
// order of y, so that a drawing can fill one box per piece.
struct StripPiece
{
    int layer = 0;
    double y0 = 0;
    double y1 = 0;

    bool operator==(const StripPiece&) const = default;
};
[[nodiscard]] std::vector<StripPiece> endGrainStripPieces(const EndGrainBoard& board, qint64 k);

// The second glue-up's figures, like the first cut's.
struct SecondFigures
{
    double ripThickness = 0; // R2
    double kerf = 0;
    double pitch = 0;      // R2 + kerf
    double strips = 0;     // m = int(W1 / pitch)
    double bladeWaste = 0; // kerf x m
    double leftover = 0;   // W1 - pitch x m
    bool turn = false;     // every even second strip turned
    SlideKind slide = SlideKind::None;
    double amount = 0;       // B
    double largestSlide = 0; // max t_j
    double length = 0;       // L2 = L1 - max t_j
    double width = 0;        // m x R2
    double thickness = 0;    // the first ripping thickness

    bool operator==(const SecondFigures&) const = default;
};

// Fails on the second ripping thickness (no number, 0 or below, a pitch of
// 0, no whole strip), an end-grain board without length, the second slide
// amount (no number, below 0) and slides that leave no board (L2 <= 0).
[[nodiscard]] Result<SecondFigures> secondFigures(const SecondGlueUp& second, const EndGrainBoard& board, double kerf,
                                                  double ripThickness);

// The six texts of the final board, in the wording of the first cut's:
// its length, width and thickness, the second strips, their blade waste
// and the leftover strip.
using SecondTexts = std::array<QString, 6>;
[[nodiscard]] Result<SecondTexts> secondTexts(const SecondFigures& figures, const QString& ripThicknessText);

// What shows at (x, y) of the final board: second strip j = floor(y / R2) + 1
// at v = y - (j - 1) R2 and x' = x + max(t) - t_j, both reversed when j is
// turned, which is the end-grain board at (x', (j - 1)(R2 + kerf) + v).
struct FinalSpot
{
    qint64 secondStrip = 0; // j, from 1; 0 outside the board
    bool secondTurned = false;
    double x = 0; // in the end-grain board
    double y = 0;
    BoardSpot spot; // the end-grain board there

    bool operator==(const FinalSpot&) const = default;
};
[[nodiscard]] FinalSpot finalSpot(const SecondFigures& figures, const EndGrainBoard& board, double x, double y);

// The boxes of second strip j in the final board's coordinates, each one
// layer of one end-grain strip: what a drawing of the final board fills.
struct FinalBox
{
    int layer = 0;
    double x0 = 0;
    double y0 = 0;
    double x1 = 0; // x0 < x1, y0 < y1
    double y1 = 0;

    bool operator==(const FinalBox&) const = default;
};
[[nodiscard]] std::vector<FinalBox> finalStripBoxes(const SecondFigures& figures, const EndGrainBoard& board, qint64 j);

// The colour (red + 256 x green + 65536 x blue) of the species that shows
// at a point, none outside the boards: the sampled model of the pictures.
[[nodiscard]] std::optional<qint32> endGrainColorAt(const EndGrainBoard& board, const std::vector<LayerValues>& layers,
                                                    double x, double y);
[[nodiscard]] std::optional<qint32> finalColorAt(const SecondFigures& figures, const EndGrainBoard& board,
                                                 const std::vector<LayerValues>& layers, double x, double y);
