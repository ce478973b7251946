#include "render/boards.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr qint32 black = 0;

// Sizes and clears a canvas to a size the evaluation has checked.
void resize(BoardCanvas& canvas, QSizeF size)
{
    [[maybe_unused]] const bool sized = canvas.setsize(size).ok();
    Q_ASSERT(sized);
    canvas.clear();
}

// One cell of a column: its height in twips and its colour.
struct Cell
{
    double height = 0;
    QRgb rgb = 0;
};

// A column as its cells paint it, three pixels wide: the near edge
// (column 0) and the inside (column 1), the far edge being like the near
// one. Transparent where no cell paints, so that what lies under an edge
// can show through as it does when every box is drawn.
QImage columnimage(const std::vector<Cell>& cells, bool reversed, int height, bool border, double ratio)
{
    QImage column(3, height, QImage::Format_ARGB32);
    column.fill(0);
    double y = 0;
    const int count = int(cells.size());
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[reversed ? count - 1 - i : i];
        // The rows of the box; across, one inside column between the two edges.
        const QRect rows = BoardCanvas::boxpixels(0, y, 1, cell.height, ratio);
        const QRect box = rows.isEmpty() ? QRect() : QRect(0, rows.top(), 3, rows.height());
        BoardCanvas::fillpixels(column, box, cell.rgb);
        if (border)
            BoardCanvas::outlinepixels(column, box, BoardCanvas::torgb(black));
        y += cell.height;
    }
    return column;
}

// What a pixel column of the board shows, taken from the two column images.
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

// Draws `strips` columns `columnwidth` twips wide (negative for leftward) as
// drawing each of their boxes would: column k spans from (k - 1) * columnwidth
// to that plus columnwidth and paints over column k - 1's far edge. Works per
// pixel column, so a strip count far above the pixel width costs nothing.
void drawcolumns(QImage& image, double strips, double columnwidth, const std::vector<Cell>& cells, bool border,
                 bool flip, double ratio)
{
    if (image.isNull() || !(strips >= 1) || columnwidth == 0 || !std::isfinite(columnwidth) || cells.empty())
        return;
    // Beyond 2^53 a double no longer tells one strip from the next.
    const qint64 count = qint64(std::min(std::floor(strips), 9007199254740992.0));
    const bool rightward = columnwidth > 0;
    auto boundary = [columnwidth, ratio](qint64 j) { return BoardCanvas::topixel(double(j) * columnwidth, ratio); };
    const int faredge = BoardCanvas::topixel(double(count - 1) * columnwidth + columnwidth, ratio);

    const int width = image.width();
    std::vector<quint8> kinds(width, Background);
    auto reached = [rightward](int edge, int p) { return rightward ? edge <= p : edge >= p; };
    // The last column whose near edge is at or before p, and the near edge
    // of the one after it. Both only move on as p grows.
    const int firstedge = boundary(0);
    qint64 last = 0;
    int nearedge = firstedge;
    int nextedge = count > 1 ? boundary(1) : 0;
    for (int p = 0; p < width; ++p) {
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
        if (p == nearedge) {
            if (flip && column >= 2)
                kinds[p] = flipped ? EdgeFlippedOverPlain : EdgePlainOverFlipped;
            else
                kinds[p] = flipped ? EdgeFlipped : EdgePlain;
        } else if (column == count && p == faredge) {
            kinds[p] = flipped ? EdgeFlipped : EdgePlain;
        } else if (column == count && reached(faredge, p)) { // beyond it
            kinds[p] = Background;
        } else {
            kinds[p] = flipped ? InsideFlipped : InsidePlain;
        }
    }

    const QImage plain = columnimage(cells, false, image.height(), border, ratio);
    const QImage reversed = flip ? columnimage(cells, true, image.height(), border, ratio) : plain;
    const QRgb face = BoardCanvas::facecolour;
    auto over = [](QRgb top, QRgb under) { return qAlpha(top) ? top : under; };
    std::array<QRgb, Kinds> previous {};
    for (int row = 0; row < image.height(); ++row) {
        const auto* plainrow = reinterpret_cast<const QRgb*>(plain.constScanLine(row));
        const auto* reversedrow = reinterpret_cast<const QRgb*>(reversed.constScanLine(row));
        const std::array<QRgb, Kinds> colours {
            face,
            over(plainrow[1], face),
            over(reversedrow[1], face),
            over(plainrow[0], face),
            over(reversedrow[0], face),
            over(plainrow[0], over(reversedrow[0], face)),
            over(reversedrow[0], over(plainrow[0], face)),
        };
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        // Rows inside the same cells repeat the row above.
        if (row > 0 && colours == previous) {
            std::memcpy(line, image.constScanLine(row - 1), width * sizeof(QRgb));
            continue;
        }
        for (int p = 0; p < width; ++p)
            line[p] = colours[kinds[p]];
        previous = colours;
    }
}

} // namespace

EdgeGrainPlaces drawedgegrain(const Evaluation& run, BoardCanvas& picture1)
{
    resize(picture1, run.edgegrainsize);
    const double length = run.measurements.length * run.scale;
    double y = 0;
    for (const LayerValues& layer : run.layers) {
        const double height = layer.width * run.scale;
        picture1.fillbox(0, y, length, height, layer.colour);
        if (run.border)
            picture1.outlinebox(0, y, length, height, black);
        y += height;
    }

    EdgeGrainPlaces places;
    places.label6top = picture1.position().y() + picture1.size().height() + label6gap;
    places.exportendtop = places.label6top;
    return places;
}

EndGrainDrawn drawendgrain(const Evaluation& run, double label6top, BoardCanvas& picture2)
{
    picture2.settop(label6top + picture2gap);
    resize(picture2, run.endgrainsize);

    EndGrainDrawn drawn;
    if (run.layers.empty()) {
        drawn.label30visible = true;
        return drawn;
    }

    std::vector<Cell> cells;
    cells.reserve(run.layers.size());
    for (const LayerValues& layer : run.layers)
        cells.push_back({layer.width * run.scale, BoardCanvas::torgb(layer.colour)});
    const double columnwidth = run.thickness * run.scale;
    const CutFigures& figures = run.figures;
    drawcolumns(picture2.image(), figures.strips, columnwidth, cells, run.border, run.flip, picture2.pixelratio());

    // The right end of the last column, or 0 when there is none.
    const double x = figures.strips >= 1 ? (figures.strips - 1) * columnwidth + columnwidth : 0;
    picture2.fillbox(x + leftovergap, 0, run.wasted * run.scale, figures.totalwidth * run.scale, black);
    return drawn;
}
