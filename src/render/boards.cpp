#include "render/boards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr qint32 black = 0;

// Sizes a canvas to a size the evaluation has checked and allocates its
// pixels, leaving them to the drawing: erased only when it paints none.
void resize(BoardCanvas& canvas, QSizeF size)
{
    [[maybe_unused]] const bool sized = canvas.setSize(size).ok();
    Q_ASSERT(sized);
    canvas.allocate();
}

// One cell of a column: its height in twips and its colour.
struct Cell
{
    double height = 0;
    QRgb rgb = 0;
};

std::vector<Cell> columnCells(const Evaluation& run)
{
    std::vector<Cell> cells;
    cells.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        cells.push_back({layer.width * run.scale, BoardCanvas::toRgb(layer.colour)});
    return cells;
}

// A column as its cells paint it, per pixel row: the near edge (the far
// edge being like it) and the inside between them. 0, which no colour of
// a cell is, where no cell paints, so that what lies under an edge can show
// through as it does when every box is drawn.
struct ColumnPixels
{
    std::vector<QRgb> edge;
    std::vector<QRgb> inside;
};

// One box of a column: where it starts and its height in twips, its colour.
struct ColumnBox
{
    double start = 0;
    double height = 0;
    QRgb rgb = 0;
};

// The cells stacked from 0 down, in order or reversed.
std::vector<ColumnBox> stackedBoxes(const std::vector<Cell>& cells, bool reversed)
{
    std::vector<ColumnBox> boxes;
    boxes.reserve(cells.size());
    double y = 0;
    const std::size_t count = cells.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Cell& cell = cells[reversed ? count - 1 - i : i];
        boxes.push_back({y, cell.height, cell.rgb});
        y += cell.height;
    }
    return boxes;
}

// Each box as fillPixels() and outlinePixels() would paint it on a column
// three pixels wide, clipped to `height` rows; kept are the `count` rows from
// row `first` on.
ColumnPixels columnPixels(const std::vector<ColumnBox>& boxes, int height, int first, int count, bool border,
                          double ratio)
{
    ColumnPixels column {std::vector<QRgb>(count, 0), std::vector<QRgb>(count, 0)};
    QRgb* const edge = column.edge.data();
    QRgb* const inside = column.inside.data();
    const int last = first + count - 1;
    const QRgb outline = BoardCanvas::toRgb(black);
    // Twips well before the first kept row and well after the last: a box
    // wholly beyond them paints no kept row, and is passed over without
    // working out its pixels, so that a few rows of many layers cost little.
    const double margin = 2 * twipsPerPixel;
    const double aboveTwips = (first - ratio / 2) * twipsPerPixel / ratio - margin;
    const double belowTwips = (last + 1) * twipsPerPixel / ratio + margin;
    for (const ColumnBox& cell : boxes) {
        const double start = cell.start;
        const double y = start + cell.height;
        if (std::max(start, y) < aboveTwips || std::min(start, y) > belowTwips)
            continue;
        // The rows of the box; across, one inside column between the two edges.
        const QRect rows = BoardCanvas::boxPixels(0, start, 1, cell.height, ratio);
        if (rows.isEmpty())
            continue;
        const int top = std::max(rows.top(), 0);
        const int bottom = std::min(rows.bottom(), height - 1);
        if (top > bottom)
            continue;
        const int from = std::max(top, first);
        const int to = std::min(bottom, last);
        if (from > to)
            continue;
        const QRgb rgb = border ? outline : cell.rgb; // the outline's sides cover the edges
        std::fill(edge + (from - first), edge + (to - first) + 1, rgb);
        std::fill(inside + (from - first), inside + (to - first) + 1, cell.rgb);
        if (border) { // only the rows in the picture, as the clipped outline paints them
            if (rows.top() == top && top >= first && top <= last)
                inside[top - first] = outline;
            if (rows.bottom() == bottom && bottom >= first && bottom <= last)
                inside[bottom - first] = outline;
        }
    }
    return column;
}

// What a pixel column of the board shows, taken from the two columns.
enum Kind : quint8 {
    Background,
    InsidePlain,
    InsideFlipped,
    EdgePlain,
    EdgeFlipped,
    EdgePlainOverFlipped, // a column's near edge over its neighbour's far edge
    EdgeFlippedOverPlain,
    Kinds
};

// Pixels of one kind side by side in a row.
struct Span
{
    int start = 0;
    int length = 0;
    Kind kind = Background;
};

// The strip columns that a row of pixels crosses, found from left to right:
// column k spans from (k - 1) * columnWidth twips to that plus columnWidth
// (negative for leftward), at most 2^53 of them, as beyond that a double no
// longer tells one strip from the next.
class ColumnWalk
{
public:
    ColumnWalk(double strips, double columnWidth, double ratio)
        : m_count(qint64(std::min(std::floor(strips), 9007199254740992.0))), m_columnWidth(columnWidth), m_ratio(ratio),
          m_rightward(columnWidth > 0), m_firstEdge(boundary(0)),
          m_farEdge(BoardCanvas::toPixel(double(m_count - 1) * columnWidth + columnWidth, ratio)),
          m_nearEdge(m_firstEdge), m_nextEdge(m_count > 1 ? boundary(1) : 0)
    {}

    qint64 count() const { return m_count; }
    // The pixel of the last column's far edge.
    int farEdge() const { return m_farEdge; }
    // Whether pixel p is at or past the edge, going the columns' way.
    bool reached(int edge, int p) const { return m_rightward ? edge <= p : edge >= p; }
    bool beforeFirst(int p) const { return !reached(m_firstEdge, p); }
    // The column, 1 to count(), that pixel p lies in; p may only grow from
    // one call to the next. nearEdge() is then that column's near edge.
    qint64 columnAt(int p)
    {
        if (m_last + 1 < m_count && reached(m_nextEdge, p)) {
            qint64 low = m_last + 1;
            // Columns narrower than a pixel: search the many passed at once.
            qint64 high = low + 1 < m_count && reached(boundary(low + 1), p) ? m_count - 1 : low;
            while (low < high) {
                const qint64 middle = low + (high - low + 1) / 2;
                if (reached(boundary(middle), p))
                    low = middle;
                else
                    high = middle - 1;
            }
            m_last = low;
            m_nearEdge = boundary(m_last);
            m_nextEdge = m_last + 1 < m_count ? boundary(m_last + 1) : 0;
        }
        return m_last + 1;
    }
    int nearEdge() const { return m_nearEdge; }

private:
    int boundary(qint64 j) const { return BoardCanvas::toPixel(double(j) * m_columnWidth, m_ratio); }

    qint64 m_count;
    double m_columnWidth;
    double m_ratio;
    bool m_rightward;
    int m_firstEdge;
    int m_farEdge;
    qint64 m_last = 0; // the column before the current one
    int m_nearEdge;
    int m_nextEdge;
};

// Draws `strips` columns `columnWidth` twips wide (negative for leftward) as
// drawing each of their boxes would: column k spans from (k - 1) * columnWidth
// to that plus columnWidth and paints over column k - 1's far edge. Works per
// pixel column, so a strip count far above the pixel width costs nothing.
// The image holds the pixels of a picture of `picture` pixels from `origin`
// on, and lies inside it. Paints every pixel of the image, the background
// too, and says so; draws nothing and says not when there is no column to
// draw. With a taker, each row is drawn into a row of its own and handed
// to the taker, which writes the image's row.
bool drawColumns(QImage& image, QPoint origin, QSize picture, double strips, double columnWidth,
                 const std::vector<Cell>& cells, bool border, bool flip, double ratio, FlatRowTaker* taker = nullptr)
{
    if (image.isNull() || !(strips >= 1) || columnWidth == 0 || !std::isfinite(columnWidth) || cells.empty())
        return false;
    Q_ASSERT(QRect(QPoint(0, 0), picture).contains(QRect(origin, image.size())));
    ColumnWalk walk(strips, columnWidth, ratio);
    const qint64 count = walk.count();
    const int farEdge = walk.farEdge();
    auto reached = [&walk](int edge, int p) { return walk.reached(edge, p); };

    const int width = image.width();
    std::vector<Kind> kinds(width, Background);
    for (int p = origin.x(); p < origin.x() + width; ++p) {
        if (walk.beforeFirst(p))
            continue;
        const qint64 column = walk.columnAt(p);
        const int nearEdge = walk.nearEdge();
        const bool flipped = flip && column % 2 == 0;
        Kind& kind = kinds[p - origin.x()];
        if (p == nearEdge) {
            if (flip && column >= 2)
                kind = flipped ? EdgeFlippedOverPlain : EdgePlainOverFlipped;
            else
                kind = flipped ? EdgeFlipped : EdgePlain;
        } else if (column == count && p == farEdge) {
            kind = flipped ? EdgeFlipped : EdgePlain;
        } else if (column == count && reached(farEdge, p)) { // beyond it
            kind = Background;
        } else {
            kind = flipped ? InsideFlipped : InsidePlain;
        }
    }
    std::vector<Span> spans;
    for (int p = 0; p < width; ++p) {
        if (spans.empty() || spans.back().kind != kinds[p])
            spans.push_back({p, 0, kinds[p]});
        ++spans.back().length;
    }
    // Wide spans fill faster than a look-up per pixel; narrow ones do not.
    const bool bySpans = spans.size() * 8 <= std::size_t(width);

    const int height = image.height();
    const ColumnPixels plain =
        columnPixels(stackedBoxes(cells, false), picture.height(), origin.y(), height, border, ratio);
    const ColumnPixels reversed =
        flip ? columnPixels(stackedBoxes(cells, true), picture.height(), origin.y(), height, border, ratio)
             : ColumnPixels {};
    const ColumnPixels& second = flip ? reversed : plain;
    const QRgb face = BoardCanvas::faceColour;
    auto over = [](QRgb top, QRgb under) { return qAlpha(top) ? top : under; };
    std::array<QRgb, Kinds> previous {};
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<QRgb> flatRow(taker ? std::size_t(width) : 0);
    for (int row = 0; row < height; ++row) {
        const QRgb plainEdge = plain.edge[row];
        const QRgb reversedEdge = second.edge[row];
        const std::array<QRgb, Kinds> colours {
            face,
            over(plain.inside[row], face),
            over(second.inside[row], face),
            over(plainEdge, face),
            over(reversedEdge, face),
            over(plainEdge, over(reversedEdge, face)),
            over(reversedEdge, over(plainEdge, face)),
        };
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        if (taker) {
            const bool same = row > 0 && colours == previous;
            if (!same) {
                for (const Span& span : spans)
                    std::fill_n(flatRow.data() + span.start, span.length, colours[span.kind]);
                previous = colours;
            }
            taker->takeRow(row, flatRow.data(), same, line);
            continue;
        }
        // Rows inside the same cells repeat the row above.
        if (row > 0 && colours == previous) {
            std::memcpy(line, bits + (row - 1) * stride, width * sizeof(QRgb));
            continue;
        }
        if (bySpans) {
            for (const Span& span : spans)
                std::fill_n(line + span.start, span.length, colours[span.kind]);
        } else {
            for (int p = 0; p < width; ++p)
                line[p] = colours[kinds[p]];
        }
        previous = colours;
    }
    return true;
}

// The pixels of a picture of `picture` pixels from `origin` on, into an
// image that lies inside it.
void paintEdgeGrain(const Evaluation& run, QImage& image, QPoint origin, QSize picture, double ratio, FlatRowTaker*)
{
    // Every layer's box spans the board's length: the board is one column
    // of them, as wide as the board is long.
    const double length = run.measurements.length * run.scale;
    if (!drawColumns(image, origin, picture, 1, length, columnCells(run), run.border, false, ratio))
        image.fill(BoardCanvas::faceColour);
}

// One box of a board in the picture's pixels, moved to the image from
// `origin` on: filled, and outlined when borders are on, clipped to the
// image as drawing it on the whole picture would.
void paintbox(QImage& image, QPoint origin, const QRect& pixels, QRgb rgb, bool border)
{
    if (pixels.isEmpty())
        return;
    const QRect box = pixels.translated(-origin);
    BoardCanvas::fillPixels(image, box, rgb);
    if (border)
        BoardCanvas::outlinePixels(image, box, BoardCanvas::toRgb(black));
}

// The strips from `first` to `last` (counted from 1) that may reach pixel
// columns from `from` to `to`, of strips `width` twips wide.
std::pair<qint64, qint64> stripsReaching(int from, int to, double width, qint64 count, double ratio)
{
    if (!(width > 0))
        return {1, count};
    // A pixel's reach in twips, a pixel more either way.
    const double lo = (from - 1 - ratio) * twipsPerPixel / ratio;
    const double hi = (to + 1 + ratio) * twipsPerPixel / ratio;
    const double first = std::clamp(std::floor(lo / width), 1.0, double(count));
    const double last = std::clamp(std::ceil(hi / width) + 1, 1.0, double(count));
    return {qint64(first), qint64(last)};
}

// Turned and slid strips: drawn as drawColumns() draws the plain ones, a
// pixel row at a time, but with a column kind for each different strip (a
// strip's turn and slide decide its pieces, so brick has at most four and
// step one per strip), made only for the strips that show in the image.
// Paints every pixel of the image, through the taker as drawColumns() does.
void paintPatternedColumns(const Evaluation& run, QImage& image, QPoint origin, QSize picture, double ratio,
                           FlatRowTaker* taker)
{
    const EndGrainBoard& board = run.endGrain;
    const double columnWidth = run.thickness * run.scale;
    if (image.isNull() || !(board.strips >= 1) || columnWidth == 0 || !std::isfinite(columnWidth)
        || run.layers.empty()) {
        image.fill(BoardCanvas::faceColour);
        return;
    }
    ColumnWalk walk(board.strips, columnWidth, ratio);
    const qint64 count = walk.count();
    const int farEdge = walk.farEdge();
    auto reached = [&walk](int edge, int p) { return walk.reached(edge, p); };

    // What each pixel column shows: the background, the inside or the near
    // (or last far) edge of a strip, or a strip's near edge over the far
    // edge of the one before it.
    enum PixelKind : quint8 { Background, Inside, Edge, EdgeOver };
    struct Pixel
    {
        PixelKind kind = Background;
        qint64 strip = 0;
        bool operator==(const Pixel&) const = default;
    };
    const int width = image.width();
    std::vector<Pixel> pixels(width);
    for (int p = origin.x(); p < origin.x() + width; ++p) {
        if (walk.beforeFirst(p))
            continue;
        const qint64 column = walk.columnAt(p);
        const int nearEdge = walk.nearEdge();
        Pixel& pixel = pixels[p - origin.x()];
        pixel.strip = column;
        if (p == nearEdge)
            pixel.kind = column >= 2 ? EdgeOver : Edge;
        else if (column == count && p == farEdge)
            pixel.kind = Edge;
        else if (column == count && reached(farEdge, p))
            pixel = Pixel {};
        else
            pixel.kind = Inside;
    }

    // The column kinds of the strips in view, one per turn and slide.
    std::vector<QRgb> colours;
    colours.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        colours.push_back(BoardCanvas::toRgb(layer.colour));
    const int height = image.height();
    std::map<std::pair<bool, double>, std::size_t> kindof;
    std::vector<ColumnPixels> kinds;
    auto kindOfStrip = [&](qint64 k) {
        const bool turned = stripTurned(board.flip, board.turnedStrips, k);
        const double offset = board.largestSlide - slideOf(board.slide, board.amount, k);
        const auto [at, added] = kindof.try_emplace({turned, offset}, kinds.size());
        if (added) {
            std::vector<ColumnBox> boxes;
            for (const StripPiece& piece : endGrainStripPieces(board, k))
                boxes.push_back(
                    {piece.y0 * run.scale, (piece.y1 - piece.y0) * run.scale, colours[std::size_t(piece.layer)]});
            kinds.push_back(columnPixels(boxes, picture.height(), origin.y(), height, run.border, ratio));
        }
        return at->second;
    };

    // Pixels of one kind of one strip side by side in a row, with the
    // column kinds they read.
    struct PatternSpan
    {
        int start = 0;
        int length = 0;
        PixelKind kind = Background;
        std::size_t own = 0;
        std::size_t under = 0;
    };
    std::vector<PatternSpan> spans;
    for (int p = 0; p < width; ++p) {
        if (!spans.empty() && p > 0 && pixels[p] == pixels[p - 1]) {
            ++spans.back().length;
            continue;
        }
        PatternSpan span {p, 1, pixels[p].kind};
        if (span.kind != Background)
            span.own = kindOfStrip(pixels[p].strip);
        if (span.kind == EdgeOver)
            span.under = kindOfStrip(pixels[p].strip - 1);
        spans.push_back(span);
    }

    const QRgb face = BoardCanvas::faceColour;
    auto over = [](QRgb top, QRgb under) { return qAlpha(top) ? top : under; };
    auto colourof = [&](const PatternSpan& span, int row) {
        switch (span.kind) {
        case Background:
            break;
        case Inside:
            return over(kinds[span.own].inside[row], face);
        case Edge:
            return over(kinds[span.own].edge[row], face);
        case EdgeOver:
            return over(kinds[span.own].edge[row], over(kinds[span.under].edge[row], face));
        }
        return face;
    };
    // The spans that read each column kind, so that a row where only some
    // kinds change repaints only their spans over a copy of the row above.
    std::vector<std::vector<std::size_t>> spansOfKind(kinds.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].kind == Background)
            continue;
        spansOfKind[spans[i].own].push_back(i);
        if (spans[i].kind == EdgeOver)
            spansOfKind[spans[i].under].push_back(i);
    }
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (taker) {
        std::vector<QRgb> flatRow(static_cast<std::size_t>(width));
        QRgb* const flat = flatRow.data();
        for (int row = 0; row < height; ++row) {
            bool same = row > 0;
            if (row == 0) {
                for (const PatternSpan& span : spans)
                    std::fill_n(flat + span.start, span.length, colourof(span, row));
            }
            for (std::size_t k = 0; row > 0 && k < kinds.size(); ++k) {
                const ColumnPixels& kind = kinds[k];
                if (kind.edge[row] == kind.edge[row - 1] && kind.inside[row] == kind.inside[row - 1])
                    continue;
                same = false;
                for (const std::size_t i : spansOfKind[k])
                    std::fill_n(flat + spans[i].start, spans[i].length, colourof(spans[i], row));
            }
            taker->takeRow(row, flat, same, reinterpret_cast<QRgb*>(bits + row * stride));
        }
        return;
    }
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        if (row == 0) {
            for (const PatternSpan& span : spans)
                std::fill_n(line + span.start, span.length, colourof(span, row));
            continue;
        }
        std::memcpy(line, bits + (row - 1) * stride, width * sizeof(QRgb));
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const ColumnPixels& kind = kinds[k];
            if (kind.edge[row] == kind.edge[row - 1] && kind.inside[row] == kind.inside[row - 1])
                continue;
            for (const std::size_t i : spansOfKind[k])
                std::fill_n(line + spans[i].start, spans[i].length, colourof(spans[i], row));
        }
    }
}

void paintEndGrain(const Evaluation& run, QImage& image, QPoint origin, QSize picture, double ratio,
                   FlatRowTaker* taker)
{
    const double columnWidth = run.thickness * run.scale;
    const CutFigures& figures = run.figures;
    if (endGrainPatterned(run)) {
        paintPatternedColumns(run, image, origin, picture, ratio, taker);
    } else if (!drawColumns(image, origin, picture, figures.strips, columnWidth, columnCells(run), run.border, run.flip,
                            ratio, taker)) {
        image.fill(BoardCanvas::faceColour);
    }
    if (run.layers.empty())
        return;

    // The right end of the last column, or 0 when there is none.
    const double x = figures.strips >= 1 ? (figures.strips - 1) * columnWidth + columnWidth : 0;
    const QRect box = BoardCanvas::boxPixels(x + leftoverGap, 0, run.shownLeftover * run.scale,
                                             endGrainLeftoverHeight(run) * run.scale, ratio)
                      & QRect(QPoint(0, 0), picture);
    BoardCanvas::fillPixels(image, box.translated(-origin), BoardCanvas::toRgb(black));
}

// The final board: each second strip's boxes, in strip order, over the
// strips that may show in the image.
void paintFinal(const Evaluation& run, QImage& image, QPoint origin, QSize, double ratio, FlatRowTaker*)
{
    image.fill(BoardCanvas::faceColour);
    if (image.isNull() || !run.second || run.layers.empty())
        return;
    const SecondFigures& second = *run.second;
    const double scale = run.scale;
    const qint64 count = qint64(std::min(second.strips, 9007199254740992.0));
    const auto [first, last] =
        stripsReaching(origin.y(), origin.y() + image.height() - 1, second.ripThickness * scale, count, ratio);
    for (qint64 j = first; j <= last; ++j) {
        for (const FinalBox& box : finalStripBoxes(second, run.endGrain, j)) {
            const QRect pixels = BoardCanvas::boxPixels(box.x0 * scale, box.y0 * scale, (box.x1 - box.x0) * scale,
                                                        (box.y1 - box.y0) * scale, ratio);
            paintbox(image, origin, pixels, BoardCanvas::toRgb(run.layers[size_t(box.layer)].colour), run.border);
        }
    }
}

using Painting = void (*)(const Evaluation&, QImage&, QPoint, QSize, double, FlatRowTaker*);

QImage drawRegion(const Evaluation& run, const QRect& region, double ratio, QSize picture, Painting paint,
                  FlatRowTaker* taker = nullptr)
{
    if (region.isEmpty())
        return {};
    QImage image(region.size(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    const QRect inside = region & QRect(QPoint(0, 0), picture);
    if (taker && !inside.isEmpty())
        taker->begin(inside.topLeft(), inside.size());
    if (inside == region) {
        paint(run, image, region.topLeft(), picture, ratio, taker);
        return image;
    }
    image.fill(BoardCanvas::faceColour);
    if (inside.isEmpty())
        return image;
    QImage part(inside.size(), QImage::Format_RGB32);
    if (part.isNull())
        return {};
    paint(run, part, inside.topLeft(), picture, ratio, taker);
    const QPoint at = inside.topLeft() - region.topLeft();
    for (int row = 0; row < part.height(); ++row)
        std::memcpy(image.scanLine(row + at.y()) + at.x() * sizeof(QRgb), part.constScanLine(row),
                    part.width() * sizeof(QRgb));
    return image;
}

} // namespace

EdgeGrainPlaces drawEdgeGrain(const Evaluation& evaluation, BoardCanvas& canvas)
{
    const Evaluation& run = drawnInInches(evaluation);
    resize(canvas, run.edgeGrainSize);
    paintEdgeGrain(run, canvas.image(), QPoint(0, 0), canvas.pixelSize(), canvas.pixelRatio(), nullptr);

    EdgeGrainPlaces places;
    places.endGrainHeadingTop = canvas.position().y() + canvas.size().height() + endGrainHeadingGap;
    places.endGrainExportTop = places.endGrainHeadingTop;
    return places;
}

EndGrainDrawn drawEndGrain(const Evaluation& evaluation, double headingTop, BoardCanvas& canvas)
{
    const Evaluation& run = drawnInInches(evaluation);
    canvas.setTop(headingTop + endGrainCanvasGap);
    resize(canvas, run.endGrainSize);
    paintEndGrain(run, canvas.image(), QPoint(0, 0), canvas.pixelSize(), canvas.pixelRatio(), nullptr);

    EndGrainDrawn drawn;
    drawn.noLayers = run.layers.empty();
    return drawn;
}

void drawFinal(const Evaluation& evaluation, BoardCanvas& canvas)
{
    const Evaluation& run = drawnInInches(evaluation);
    resize(canvas, run.finalSize);
    paintFinal(run, canvas.image(), QPoint(0, 0), canvas.pixelSize(), canvas.pixelRatio(), nullptr);
}

QImage drawEdgeGrainRegion(const Evaluation& evaluation, const QRect& region, double ratio)
{
    const Evaluation& run = drawnInInches(evaluation);
    return drawRegion(run, region, ratio, canvasPixels(run.edgeGrainSize, ratio), paintEdgeGrain);
}

QImage drawEndGrainRegion(const Evaluation& evaluation, const QRect& region, double ratio)
{
    const Evaluation& run = drawnInInches(evaluation);
    return drawRegion(run, region, ratio, canvasPixels(run.endGrainSize, ratio), paintEndGrain);
}

QImage drawEndGrainRegion(const Evaluation& evaluation, const QRect& region, double ratio, FlatRowTaker& taker)
{
    const Evaluation& run = drawnInInches(evaluation);
    return drawRegion(run, region, ratio, canvasPixels(run.endGrainSize, ratio), paintEndGrain, &taker);
}

QImage drawFinalRegion(const Evaluation& evaluation, const QRect& region, double ratio)
{
    const Evaluation& run = drawnInInches(evaluation);
    return drawRegion(run, region, ratio, canvasPixels(run.finalSize, ratio), paintFinal);
}

bool endGrainPatterned(const Evaluation& evaluation)
{
    const Evaluation& run = drawnInInches(evaluation);
    return run.endGrain.slid() || !run.endGrain.turnedStrips.isEmpty();
}

double endGrainLeftoverHeight(const Evaluation& evaluation)
{
    const Evaluation& run = drawnInInches(evaluation);
    return run.endGrain.slid() ? run.endGrain.slidWidth : run.figures.totalWidth;
}
