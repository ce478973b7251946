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
    [[maybe_unused]] const bool sized = canvas.setsize(size).ok();
    Q_ASSERT(sized);
    canvas.allocate();
}

// One cell of a column: its height in twips and its colour.
struct Cell
{
    double height = 0;
    QRgb rgb = 0;
};

std::vector<Cell> columncells(const Evaluation& run)
{
    std::vector<Cell> cells;
    cells.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        cells.push_back({layer.width * run.scale, BoardCanvas::torgb(layer.colour)});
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
std::vector<ColumnBox> stackedboxes(const std::vector<Cell>& cells, bool reversed)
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

// Each box as fillpixels() and outlinepixels() would paint it on a column
// three pixels wide, clipped to `height` rows; kept are the `count` rows from
// row `first` on.
ColumnPixels columnpixels(const std::vector<ColumnBox>& boxes, int height, int first, int count, bool border,
                          double ratio)
{
    ColumnPixels column {std::vector<QRgb>(count, 0), std::vector<QRgb>(count, 0)};
    QRgb* const edge = column.edge.data();
    QRgb* const inside = column.inside.data();
    const int last = first + count - 1;
    const QRgb outline = BoardCanvas::torgb(black);
    // Twips well before the first kept row and well after the last: a box
    // wholly beyond them paints no kept row, and is passed over without
    // working out its pixels, so that a few rows of many layers cost little.
    const double margin = 2 * twipsperpixel;
    const double abovetwips = (first - ratio / 2) * twipsperpixel / ratio - margin;
    const double belowtwips = (last + 1) * twipsperpixel / ratio + margin;
    for (const ColumnBox& cell : boxes) {
        const double start = cell.start;
        const double y = start + cell.height;
        if (std::max(start, y) < abovetwips || std::min(start, y) > belowtwips)
            continue;
        // The rows of the box; across, one inside column between the two edges.
        const QRect rows = BoardCanvas::boxpixels(0, start, 1, cell.height, ratio);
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

// Draws `strips` columns `columnwidth` twips wide (negative for leftward) as
// drawing each of their boxes would: column k spans from (k - 1) * columnwidth
// to that plus columnwidth and paints over column k - 1's far edge. Works per
// pixel column, so a strip count far above the pixel width costs nothing.
// The image holds the pixels of a picture of `picture` pixels from `origin`
// on, and lies inside it. Paints every pixel of the image, the background
// too, and says so; draws nothing and says not when there is no column to
// draw.
bool drawcolumns(QImage& image, QPoint origin, QSize picture, double strips, double columnwidth,
                 const std::vector<Cell>& cells, bool border, bool flip, double ratio)
{
    if (image.isNull() || !(strips >= 1) || columnwidth == 0 || !std::isfinite(columnwidth) || cells.empty())
        return false;
    Q_ASSERT(QRect(QPoint(0, 0), picture).contains(QRect(origin, image.size())));
    // Beyond 2^53 a double no longer tells one strip from the next.
    const qint64 count = qint64(std::min(std::floor(strips), 9007199254740992.0));
    const bool rightward = columnwidth > 0;
    auto boundary = [columnwidth, ratio](qint64 j) { return BoardCanvas::topixel(double(j) * columnwidth, ratio); };
    const int faredge = BoardCanvas::topixel(double(count - 1) * columnwidth + columnwidth, ratio);

    const int width = image.width();
    std::vector<Kind> kinds(width, Background);
    auto reached = [rightward](int edge, int p) { return rightward ? edge <= p : edge >= p; };
    // The last column whose near edge is at or before p, and the near edge
    // of the one after it. Both only move on as p grows.
    const int firstedge = boundary(0);
    qint64 last = 0;
    int nearedge = firstedge;
    int nextedge = count > 1 ? boundary(1) : 0;
    for (int p = origin.x(); p < origin.x() + width; ++p) {
        if (!reached(firstedge, p)) // before the first column
            continue;
        if (last + 1 < count && reached(nextedge, p)) {
            qint64 low = last + 1;
            // Columns narrower than a pixel: search the many passed at once.
            qint64 high = low + 1 < count && reached(boundary(low + 1), p) ? count - 1 : low;
            while (low < high) {
                const qint64 middle = low + (high - low + 1) / 2;
                if (reached(boundary(middle), p))
                    low = middle;
                else
                    high = middle - 1;
            }
            last = low;
            nearedge = boundary(last);
            nextedge = last + 1 < count ? boundary(last + 1) : 0;
        }
        const qint64 column = last + 1;
        const bool flipped = flip && column % 2 == 0;
        Kind& kind = kinds[p - origin.x()];
        if (p == nearedge) {
            if (flip && column >= 2)
                kind = flipped ? EdgeFlippedOverPlain : EdgePlainOverFlipped;
            else
                kind = flipped ? EdgeFlipped : EdgePlain;
        } else if (column == count && p == faredge) {
            kind = flipped ? EdgeFlipped : EdgePlain;
        } else if (column == count && reached(faredge, p)) { // beyond it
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
    const bool byspans = spans.size() * 8 <= std::size_t(width);

    const int height = image.height();
    const ColumnPixels plain =
        columnpixels(stackedboxes(cells, false), picture.height(), origin.y(), height, border, ratio);
    const ColumnPixels reversed =
        flip ? columnpixels(stackedboxes(cells, true), picture.height(), origin.y(), height, border, ratio)
             : ColumnPixels {};
    const ColumnPixels& second = flip ? reversed : plain;
    const QRgb face = BoardCanvas::facecolour;
    auto over = [](QRgb top, QRgb under) { return qAlpha(top) ? top : under; };
    std::array<QRgb, Kinds> previous {};
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int row = 0; row < height; ++row) {
        const QRgb plainedge = plain.edge[row];
        const QRgb reversededge = second.edge[row];
        const std::array<QRgb, Kinds> colours {
            face,
            over(plain.inside[row], face),
            over(second.inside[row], face),
            over(plainedge, face),
            over(reversededge, face),
            over(plainedge, over(reversededge, face)),
            over(reversededge, over(plainedge, face)),
        };
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        // Rows inside the same cells repeat the row above.
        if (row > 0 && colours == previous) {
            std::memcpy(line, bits + (row - 1) * stride, width * sizeof(QRgb));
            continue;
        }
        if (byspans) {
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
void paintedgegrain(const Evaluation& run, QImage& image, QPoint origin, QSize picture, double ratio)
{
    // Every layer's box spans the board's length: the board is one column
    // of them, as wide as the board is long.
    const double length = run.measurements.length * run.scale;
    if (!drawcolumns(image, origin, picture, 1, length, columncells(run), run.border, false, ratio))
        image.fill(BoardCanvas::facecolour);
}

// One box of a board in the picture's pixels, moved to the image from
// `origin` on: filled, and outlined when borders are on, clipped to the
// image as drawing it on the whole picture would.
void paintbox(QImage& image, QPoint origin, const QRect& pixels, QRgb rgb, bool border)
{
    if (pixels.isEmpty())
        return;
    const QRect box = pixels.translated(-origin);
    BoardCanvas::fillpixels(image, box, rgb);
    if (border)
        BoardCanvas::outlinepixels(image, box, BoardCanvas::torgb(black));
}

// The strips from `first` to `last` (counted from 1) that may reach pixel
// columns from `from` to `to`, of strips `width` twips wide.
std::pair<qint64, qint64> stripsreaching(int from, int to, double width, qint64 count, double ratio)
{
    if (!(width > 0))
        return {1, count};
    // A pixel's reach in twips, a pixel more either way.
    const double lo = (from - 1 - ratio) * twipsperpixel / ratio;
    const double hi = (to + 1 + ratio) * twipsperpixel / ratio;
    const double first = std::clamp(std::floor(lo / width), 1.0, double(count));
    const double last = std::clamp(std::ceil(hi / width) + 1, 1.0, double(count));
    return {qint64(first), qint64(last)};
}

// Turned and slid strips: drawn as drawcolumns() draws the plain ones, a
// pixel row at a time, but with a column kind for each different strip (a
// strip's turn and slide decide its pieces, so brick has at most four and
// step one per strip), made only for the strips that show in the image.
// Paints every pixel of the image.
void paintpatternedcolumns(const Evaluation& run, QImage& image, QPoint origin, QSize picture, double ratio)
{
    const EndGrainBoard& board = run.endgrain;
    const double columnwidth = run.thickness * run.scale;
    if (image.isNull() || !(board.strips >= 1) || columnwidth == 0 || !std::isfinite(columnwidth)
        || run.layers.empty()) {
        image.fill(BoardCanvas::facecolour);
        return;
    }
    const qint64 count = qint64(std::min(std::floor(board.strips), 9007199254740992.0));
    const bool rightward = columnwidth > 0;
    auto boundary = [columnwidth, ratio](qint64 j) { return BoardCanvas::topixel(double(j) * columnwidth, ratio); };
    const int faredge = BoardCanvas::topixel(double(count - 1) * columnwidth + columnwidth, ratio);
    auto reached = [rightward](int edge, int p) { return rightward ? edge <= p : edge >= p; };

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
    const int firstedge = boundary(0);
    qint64 last = 0;
    int nearedge = firstedge;
    int nextedge = count > 1 ? boundary(1) : 0;
    for (int p = origin.x(); p < origin.x() + width; ++p) {
        if (!reached(firstedge, p))
            continue;
        if (last + 1 < count && reached(nextedge, p)) {
            qint64 low = last + 1;
            qint64 high = low + 1 < count && reached(boundary(low + 1), p) ? count - 1 : low;
            while (low < high) {
                const qint64 middle = low + (high - low + 1) / 2;
                if (reached(boundary(middle), p))
                    low = middle;
                else
                    high = middle - 1;
            }
            last = low;
            nearedge = boundary(last);
            nextedge = last + 1 < count ? boundary(last + 1) : 0;
        }
        const qint64 column = last + 1;
        Pixel& pixel = pixels[p - origin.x()];
        pixel.strip = column;
        if (p == nearedge)
            pixel.kind = column >= 2 ? EdgeOver : Edge;
        else if (column == count && p == faredge)
            pixel.kind = Edge;
        else if (column == count && reached(faredge, p))
            pixel = Pixel {};
        else
            pixel.kind = Inside;
    }

    // The column kinds of the strips in view, one per turn and slide.
    std::vector<QRgb> colours;
    colours.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        colours.push_back(BoardCanvas::torgb(layer.colour));
    const int height = image.height();
    std::map<std::pair<bool, double>, std::size_t> kindof;
    std::vector<ColumnPixels> kinds;
    auto kindofstrip = [&](qint64 k) {
        const bool turned = stripTurned(board.flip, board.turnedstrips, k);
        const double offset = board.largestslide - slideOf(board.slide, board.amount, k);
        const auto [at, added] = kindof.try_emplace({turned, offset}, kinds.size());
        if (added) {
            std::vector<ColumnBox> boxes;
            for (const StripPiece& piece : endGrainStripPieces(board, k))
                boxes.push_back(
                    {piece.y0 * run.scale, (piece.y1 - piece.y0) * run.scale, colours[std::size_t(piece.layer)]});
            kinds.push_back(columnpixels(boxes, picture.height(), origin.y(), height, run.border, ratio));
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
            span.own = kindofstrip(pixels[p].strip);
        if (span.kind == EdgeOver)
            span.under = kindofstrip(pixels[p].strip - 1);
        spans.push_back(span);
    }

    const QRgb face = BoardCanvas::facecolour;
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
    std::vector<std::vector<std::size_t>> spansofkind(kinds.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].kind == Background)
            continue;
        spansofkind[spans[i].own].push_back(i);
        if (spans[i].kind == EdgeOver)
            spansofkind[spans[i].under].push_back(i);
    }
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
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
            for (const std::size_t i : spansofkind[k])
                std::fill_n(line + spans[i].start, spans[i].length, colourof(spans[i], row));
        }
    }
}

void paintendgrain(const Evaluation& run, QImage& image, QPoint origin, QSize picture, double ratio)
{
    const double columnwidth = run.thickness * run.scale;
    const CutFigures& figures = run.figures;
    if (endgrainpatterned(run)) {
        paintpatternedcolumns(run, image, origin, picture, ratio);
    } else if (!drawcolumns(image, origin, picture, figures.strips, columnwidth, columncells(run), run.border, run.flip,
                            ratio)) {
        image.fill(BoardCanvas::facecolour);
    }
    if (run.layers.empty())
        return;

    // The right end of the last column, or 0 when there is none.
    const double x = figures.strips >= 1 ? (figures.strips - 1) * columnwidth + columnwidth : 0;
    const QRect box = BoardCanvas::boxpixels(x + leftovergap, 0, run.shownLeftover * run.scale,
                                             endgrainleftoverheight(run) * run.scale, ratio)
                      & QRect(QPoint(0, 0), picture);
    BoardCanvas::fillpixels(image, box.translated(-origin), BoardCanvas::torgb(black));
}

// The final board: each second strip's boxes, in strip order, over the
// strips that may show in the image.
void paintfinal(const Evaluation& run, QImage& image, QPoint origin, QSize, double ratio)
{
    image.fill(BoardCanvas::facecolour);
    if (image.isNull() || !run.second || run.layers.empty())
        return;
    const SecondFigures& second = *run.second;
    const double scale = run.scale;
    const qint64 count = qint64(std::min(second.strips, 9007199254740992.0));
    const auto [first, last] =
        stripsreaching(origin.y(), origin.y() + image.height() - 1, second.ripthickness * scale, count, ratio);
    for (qint64 j = first; j <= last; ++j) {
        for (const FinalBox& box : finalStripBoxes(second, run.endgrain, j)) {
            const QRect pixels = BoardCanvas::boxpixels(box.x0 * scale, box.y0 * scale, (box.x1 - box.x0) * scale,
                                                        (box.y1 - box.y0) * scale, ratio);
            paintbox(image, origin, pixels, BoardCanvas::torgb(run.layers[size_t(box.layer)].colour), run.border);
        }
    }
}

using Painting = void (*)(const Evaluation&, QImage&, QPoint, QSize, double);

QImage drawregion(const Evaluation& run, const QRect& region, double ratio, QSize picture, Painting paint)
{
    if (region.isEmpty())
        return {};
    QImage image(region.size(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    const QRect inside = region & QRect(QPoint(0, 0), picture);
    if (inside == region) {
        paint(run, image, region.topLeft(), picture, ratio);
        return image;
    }
    image.fill(BoardCanvas::facecolour);
    if (inside.isEmpty())
        return image;
    QImage part(inside.size(), QImage::Format_RGB32);
    if (part.isNull())
        return {};
    paint(run, part, inside.topLeft(), picture, ratio);
    const QPoint at = inside.topLeft() - region.topLeft();
    for (int row = 0; row < part.height(); ++row)
        std::memcpy(image.scanLine(row + at.y()) + at.x() * sizeof(QRgb), part.constScanLine(row),
                    part.width() * sizeof(QRgb));
    return image;
}

} // namespace

EdgeGrainPlaces drawedgegrain(const Evaluation& run, BoardCanvas& canvas)
{
    resize(canvas, run.edgegrainsize);
    paintedgegrain(run, canvas.image(), QPoint(0, 0), canvas.pixelsize(), canvas.pixelratio());

    EdgeGrainPlaces places;
    places.endGrainHeadingTop = canvas.position().y() + canvas.size().height() + endgrainheadinggap;
    places.endGrainExportTop = places.endGrainHeadingTop;
    return places;
}

EndGrainDrawn drawendgrain(const Evaluation& run, double headingtop, BoardCanvas& canvas)
{
    canvas.settop(headingtop + endgraincanvasgap);
    resize(canvas, run.endgrainsize);
    paintendgrain(run, canvas.image(), QPoint(0, 0), canvas.pixelsize(), canvas.pixelratio());

    EndGrainDrawn drawn;
    drawn.noLayers = run.layers.empty();
    return drawn;
}

void drawfinal(const Evaluation& run, BoardCanvas& canvas)
{
    resize(canvas, run.finalsize);
    paintfinal(run, canvas.image(), QPoint(0, 0), canvas.pixelsize(), canvas.pixelratio());
}

QImage drawedgegrainregion(const Evaluation& run, const QRect& region, double ratio)
{
    return drawregion(run, region, ratio, canvaspixels(run.edgegrainsize, ratio), paintedgegrain);
}

QImage drawendgrainregion(const Evaluation& run, const QRect& region, double ratio)
{
    return drawregion(run, region, ratio, canvaspixels(run.endgrainsize, ratio), paintendgrain);
}

QImage drawfinalregion(const Evaluation& run, const QRect& region, double ratio)
{
    return drawregion(run, region, ratio, canvaspixels(run.finalsize, ratio), paintfinal);
}

bool endgrainpatterned(const Evaluation& run)
{
    return run.endgrain.slid() || !run.endgrain.turnedstrips.isEmpty();
}

double endgrainleftoverheight(const Evaluation& run)
{
    return run.endgrain.slid() ? run.endgrain.slidwidth : run.figures.totalwidth;
}
