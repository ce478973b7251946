/*
 * Works out where each layer lies in an end-grain board whose strips may be turned and slid, and
 * in the final board glued up from strips cut across it. endGrainBoard gathers the geometry and
 * secondFigures builds on it; the other functions take those results as given. Point lookups map a
 * place in the picture back to the wood, while the box builders map the wood forward, so a change
 * to slides or turns must be made in both directions. Strips count from 1, and 0 stands for a
 * place outside them.
 */
#include "model/boardpattern.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/conversions.h"
#include "model/failures.h"

// With an amount of 0.5, Brick slides strips 2, 4 and 6 by 0.5 and leaves the odd ones, while Step
// slides strips 1, 2 and 3 by 0, 0.5 and 1.
double slideOf(SlideKind kind, double amount, qint64 k)
{
    switch (kind) {
    case SlideKind::None:
        break;
    case SlideKind::Brick:
        return k % 2 == 0 ? amount : 0;
    case SlideKind::Step:
        return double(k - 1) * amount;
    }
    return 0;
}

// The maximum of slideOf over strips 1 to count, found without a loop; the two must change
// together, since offsets elsewhere are this value less slideOf. Brick needs a second strip before
// anything moves, and Step with 0.5 over five strips reaches 2.
double largestSlide(SlideKind kind, double amount, double count)
{
    if (count < 1 || amount <= 0)
        return 0;
    switch (kind) {
    case SlideKind::None:
        break;
    case SlideKind::Brick:
        return count >= 2 ? amount : 0;
    case SlideKind::Step:
        return (count - 1) * amount;
    }
    return 0;
}

Result<double> slideAmount(const StripSlide& slide, const FieldId& field)
{
    // No slide reads no amount: a text left in the box must not fail a run.
    if (slide.kind == SlideKind::None)
        return 0.0;
    const Result<double> amount = fieldNumber(slide.amount, field);
    if (!amount)
        return amount.failure();
    if (*amount < 0)
        return negativeSlideFailure(field);
    return *amount;
}

// Being listed reverses what flip gives a strip: with flip on, strip 2 is turned unless listed,
// and strip 3 only when listed. The list must be ascending for the binary search.
bool stripTurned(bool flip, const QList<int>& turnedStrips, qint64 k)
{
    // The range is tested before the cast, which could otherwise turn a large k into another
    // number that happens to be listed.
    const bool listed = k >= 1 && k <= std::numeric_limits<int>::max()
                        && std::binary_search(turnedStrips.cbegin(), turnedStrips.cend(), int(k));
    return (flip && k % 2 == 0) != listed;
}

void toggleTurnedStrip(Design& design, int k)
{
    QList<int>& list = design.turnedStrips;
    // Finds k if it is listed, and otherwise the place where inserting it keeps the list ascending
    // and free of duplicates: 3 goes between 2 and 5.
    const auto at = std::lower_bound(list.begin(), list.end(), k);
    if (at != list.end() && *at == k) {
        list.erase(at);
        // An empty list holds no memory, as a design never turned does, so
        // that comparing the two never hands memcmp a null pointer (Qt 6.4).
        if (list.isEmpty())
            list = {};
    } else
        list.insert(at, k);
}

Result<EndGrainBoard> endGrainBoard(const Design& design, double thickness, double strips,
                                    const std::vector<double>& widths)
{
    EndGrainBoard board;
    board.strips = strips;
    board.thickness = thickness;
    board.flip = design.flipEveryOtherStrip == 1;
    board.turnedStrips = design.turnedStrips;
    // One bound more than there are layers: widths 2, 1 and 3 give 0, 2, 3 and 6, and layer i lies
    // between bounds i and i + 1. A negative width makes the bounds step back, so readers take the
    // lower and higher of each two.
    board.bounds.reserve(widths.size() + 1);
    double total = 0;
    board.bounds.push_back(total);
    for (const double width : widths) {
        total += width;
        board.bounds.push_back(total);
    }
    board.width = total;

    const Result<double> amount = slideAmount(design.slide, FieldId::slideAmount());
    if (!amount)
        return amount.failure();
    board.slide = design.slide.kind;
    board.amount = *amount;
    board.largestSlide = largestSlide(board.slide, board.amount, strips);
    // Step multiplies the amount by the number of strips, so a finite amount can still overflow.
    if (!std::isfinite(board.largestSlide))
        return tooLargeFailure(FieldId::slideAmount(), Figure::Slide);
    // Slid strips leave uneven edges, and only the band that every strip covers is kept: a width
    // of 12 with a largest slide of 2 leaves 10.
    board.slidWidth = board.width - board.largestSlide;
    // Without a slide, a width of zero or less passes, as the slide field is not its cause.
    if (board.largestSlide > 0 && !(board.slidWidth > 0))
        return slidesLeaveNoBoardFailure(FieldId::slideAmount());
    return board;
}

namespace {

// The layer at q across an unturned strip: the last one drawn over it, so
// that overlapping boxes (a negative width) show as painted. A turned strip
// is read from its far edge, so its layers own their far ends instead.
int layerAt(const std::vector<double>& bounds, double q, bool fromFarEdge)
{
    // Counting down lets the last layer drawn win. Half-open ranges give a shared bound to one
    // layer: with bounds 0, 2 and 3, position 2 belongs to layer 1, or to layer 0 when read from
    // the far edge.
    for (qsizetype i = qsizetype(bounds.size()) - 2; i >= 0; --i) {
        const double lo = std::min(bounds[i], bounds[i + 1]);
        const double hi = std::max(bounds[i], bounds[i + 1]);
        if (fromFarEdge ? lo < q && q <= hi : lo <= q && q < hi)
            return int(i);
    }
    return -1;
}

// Strip number of x in a row of strips `width` wide, none outside them.
qint64 stripAt(double x, double width, double count)
{
    if (!(width > 0) || count < 1 || x < 0)
        return 0;
    // Strips 1.5 wide put x = 3 in strip 3. The far end of the row lands in strip count + 1 and so
    // lies outside.
    const double k = std::floor(x / width) + 1;
    if (k > count)
        return 0;
    return qint64(k);
}

} // namespace

BoardSpot endGrainSpot(const EndGrainBoard& board, double x, double y)
{
    BoardSpot spot;
    if (y < 0 || !(y < board.slidWidth))
        return spot;
    const qint64 k = stripAt(x, board.thickness, board.strips);
    if (k == 0)
        return spot;
    spot.strip = k;
    spot.turned = stripTurned(board.flip, board.turnedStrips, k);
    // The strip slid furthest starts at its own edge; the others begin further in. With a largest
    // slide of 2, a strip slid by 0.5 is read at 2.5 for y = 1, and if it is turned in a board 12
    // wide, at 9.5.
    const double p = y + board.largestSlide - slideOf(board.slide, board.amount, k);
    spot.position = spot.turned ? board.width - p : p;
    spot.layer = layerAt(board.bounds, spot.position, spot.turned);
    return spot;
}

// Uses the same bounds and strip arithmetic as endGrainSpot, so both name the same strip for a
// point.
qint64 endGrainStripAt(const EndGrainBoard& board, double x, double y)
{
    if (y < 0 || !(y < board.slidWidth))
        return 0;
    return stripAt(x, board.thickness, board.strips);
}

std::vector<StripPiece> endGrainStripPieces(const EndGrainBoard& board, qint64 k)
{
    std::vector<StripPiece> pieces;
    if (k < 1 || k > board.strips || board.bounds.size() < 2)
        return pieces;
    const bool turned = stripTurned(board.flip, board.turnedStrips, k);
    // How much of this strip is trimmed off before the picture begins; the same shift endGrainSpot
    // adds to y.
    const double offset = board.largestSlide - slideOf(board.slide, board.amount, k);
    const qsizetype n = qsizetype(board.bounds.size()) - 1;
    pieces.reserve(size_t(n));
    for (qsizetype step = 0; step < n; ++step) {
        // A turned strip shows its last layer first.
        const qsizetype i = turned ? n - 1 - step : step;
        double lo = std::min(board.bounds[i], board.bounds[i + 1]);
        double hi = std::max(board.bounds[i], board.bounds[i + 1]);
        // Mirroring swaps the ends: in a board 12 wide, a layer from 0 to 2 comes to lie from 10
        // to 12. The new far end is kept aside because lo is overwritten first.
        if (turned) {
            const double far = board.width - lo;
            lo = board.width - hi;
            hi = far;
        }
        const double y0 = std::max(lo - offset, 0.0);
        const double y1 = std::min(hi - offset, board.slidWidth);
        // Layers trimmed away entirely and layers of no width give no piece, so there can be fewer
        // pieces than layers.
        if (y0 < y1)
            pieces.push_back({int(i), y0, y1});
    }
    return pieces;
}

Result<SecondFigures> secondFigures(const SecondGlueUp& second, const EndGrainBoard& board, double kerf,
                                    double ripThickness)
{
    SecondFigures figures;
    const Result<double> rip = fieldNumber(second.ripThickness, FieldId::secondRipThickness());
    if (!rip)
        return rip.failure();
    if (!(*rip > 0))
        return secondRipNotPositiveFailure();
    figures.ripThickness = *rip;
    figures.kerf = kerf;
    figures.thickness = ripThickness;
    figures.pitch = kerf + *rip;
    if (!std::isfinite(figures.pitch))
        return tooLargeFailure(FieldId::secondRipThickness(), Figure::Pitch);
    // With a positive ripping thickness, only a kerf of the same size below zero gets here; the
    // test must come before the division.
    if (figures.pitch == 0)
        return zeroSecondPitchFailure();
    // Each strip uses up its own width and one saw cut. A board 10 wide with a rip of 1.5 and a
    // kerf of 0.125 has a pitch of 1.625, so 6 strips, 0.75 of blade waste, 0.25 left over and a
    // final width of 9.
    const double quotient = board.slidWidth / figures.pitch;
    if (!std::isfinite(quotient))
        return tooLargeFailure(FieldId::secondRipThickness(), Figure::SecondStrips);
    figures.strips = std::trunc(quotient);
    if (figures.strips < 1)
        return noSecondStripFailure();
    const double length = board.length();
    if (!(length > 0))
        return noEndGrainLengthFailure();
    if (!std::isfinite(length))
        return tooLargeFailure(FieldId::thickness(), Figure::EndGrainLength);

    figures.bladeWaste = kerf * figures.strips;
    figures.leftover = board.slidWidth - figures.pitch * figures.strips;
    figures.width = figures.strips * figures.ripThickness;
    if (!std::isfinite(figures.bladeWaste) || !std::isfinite(figures.leftover) || !std::isfinite(figures.width))
        return tooLargeFailure(FieldId::secondRipThickness(), Figure::SecondStrips);

    const Result<double> amount = slideAmount(second.slide, FieldId::secondSlideAmount());
    if (!amount)
        return amount.failure();
    figures.turn = second.turn == 1;
    figures.slide = second.slide.kind;
    figures.amount = *amount;
    figures.largestSlide = largestSlide(figures.slide, figures.amount, figures.strips);
    if (!std::isfinite(figures.largestSlide))
        return tooLargeFailure(FieldId::secondSlideAmount(), Figure::Slide);
    // These slides run along the end-grain board's length, so trimming them shortens the final
    // board and leaves its width alone.
    figures.length = length - figures.largestSlide;
    if (!(figures.length > 0))
        return slidesLeaveNoBoardFailure(FieldId::secondSlideAmount());
    return figures;
}

Result<SecondTexts> secondTexts(const SecondFigures& figures, const QString& ripThicknessText)
{
    // Blade waste and leftover are rounded before any text is built, because rounding can yield
    // nothing and each failure names its own field. The other figures are written unrounded.
    const std::optional<double> bladeWaste = roundToThreeDecimals(figures.bladeWaste);
    if (!bladeWaste)
        return tooLargeFailure(FieldId::kerf(), Figure::BladeWaste);
    const std::optional<double> leftover = roundToThreeDecimals(figures.leftover);
    if (!leftover)
        return tooLargeFailure(FieldId::secondRipThickness(), Figure::Leftover);
    return SecondTexts {
        //: The length of the final board of a second glue-up
        QCoreApplication::translate("BoardPattern", "Length = %1").arg(toText(figures.length)),
        //: The width of the final board of a second glue-up
        QCoreApplication::translate("BoardPattern", "Width = %1").arg(toText(figures.width)),
        //: The thickness of the final board: the ripping thickness
        QCoreApplication::translate("BoardPattern", "Thickness = %1").arg(ripThicknessText),
        QCoreApplication::translate("BoardPattern", "# of strips able to be cut = %1").arg(toText(figures.strips)),
        QCoreApplication::translate("BoardPattern", "Amount wasted from blade = %1").arg(toText(*bladeWaste)),
        QCoreApplication::translate("BoardPattern", "Width of Leftover Strip = %1").arg(toText(*leftover)),
    };
}

FinalSpot finalSpot(const SecondFigures& figures, const EndGrainBoard& board, double x, double y)
{
    FinalSpot spot;
    if (x < 0 || !(x < figures.length))
        return spot;
    const qint64 j = stripAt(y, figures.ripThickness, figures.strips);
    if (j == 0)
        return spot;
    spot.secondStrip = j;
    spot.secondTurned = figures.turn && j % 2 == 0;
    // v is the distance into the strip and along the distance down its untrimmed length. Turning
    // is half a rotation, so both are mirrored.
    double v = y - double(j - 1) * figures.ripThickness;
    double along = x + figures.largestSlide - slideOf(figures.slide, figures.amount, j);
    if (spot.secondTurned) {
        along = board.length() - along;
        v = figures.ripThickness - v;
    }
    spot.x = along;
    // Strips lie a ripping thickness apart in the final board but a pitch apart in the end-grain
    // board. With 1.5 and 1.625, y = 4 is 1 into the third strip and comes from 2 x 1.625 + 1 =
    // 4.25.
    spot.y = double(j - 1) * figures.pitch + v;
    spot.spot = endGrainSpot(board, spot.x, spot.y);
    return spot;
}

std::vector<FinalBox> finalStripBoxes(const SecondFigures& figures, const EndGrainBoard& board, qint64 j)
{
    std::vector<FinalBox> boxes;
    if (j < 1 || j > figures.strips || !(board.thickness > 0))
        return boxes;
    const bool turned = figures.turn && j % 2 == 0;
    const double offset = figures.largestSlide - slideOf(figures.slide, figures.amount, j);
    const double r2 = figures.ripThickness;
    const double band = double(j - 1) * figures.pitch; // where the strip lies in the end-grain board
    const double top = double(j - 1) * r2;             // and where it lies in the final board
    const double length = board.length();
    // Only the end-grain strips under the trimmed board.
    const double from = turned ? length - offset - figures.length : offset;
    // Rounds outwards, so that no strip partly under the board is missed; one that merely touches
    // it is dropped below. For a thickness of 1.5, a start of 2 and a length of 5, strips 2 to 5
    // are visited.
    const qint64 first = qint64(std::max(std::floor(from / board.thickness), 0.0)) + 1;
    const qint64 last = qint64(std::min(std::ceil((from + figures.length) / board.thickness), board.strips));
    for (qint64 k = first; k <= last; ++k) {
        const double xa = double(k - 1) * board.thickness;
        const double xb = xa + board.thickness;
        // In a turned strip the far end xb becomes the near one, the reverse of the mirroring in
        // finalSpot.
        const double x0 = std::max(turned ? length - xb - offset : xa - offset, 0.0);
        const double x1 = std::min(turned ? length - xa - offset : xb - offset, figures.length);
        if (!(x0 < x1))
            continue;
        for (const StripPiece& piece : endGrainStripPieces(board, k)) {
            // Cuts the piece to the band this strip was ripped from. Wood lost to the saw cut or
            // lying in another strip ends up with va at or beyond vb.
            const double va = std::max(piece.y0 - band, 0.0);
            const double vb = std::min(piece.y1 - band, r2);
            if (!(va < vb))
                continue;
            const double y0 = turned ? r2 - vb : va;
            const double y1 = turned ? r2 - va : vb;
            boxes.push_back({piece.layer, x0, top + y0, x1, top + y1});
        }
    }
    return boxes;
}

std::optional<qint32> endGrainColorAt(const EndGrainBoard& board, const std::vector<LayerValues>& layers, double x,
                                      double y)
{
    const BoardSpot spot = endGrainSpot(board, x, y);
    // The index refers to the layers whose widths built the board, so the same list has to be
    // passed; an index beyond a shorter list gives no colour.
    if (spot.layer < 0 || size_t(spot.layer) >= layers.size())
        return std::nullopt;
    return layers[size_t(spot.layer)].colour;
}

std::optional<qint32> finalColorAt(const SecondFigures& figures, const EndGrainBoard& board,
                                   const std::vector<LayerValues>& layers, double x, double y)
{
    // The outer spot is a place in the final board, the inner one the matching place in the
    // end-grain board, which carries the layer.
    const FinalSpot spot = finalSpot(figures, board, x, y);
    if (spot.spot.layer < 0 || size_t(spot.spot.layer) >= layers.size())
        return std::nullopt;
    return layers[size_t(spot.spot.layer)].colour;
}
