#include "render/boards.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/conversions.h"
#include "model/failures.h"
#include "model/catalogue.h"

namespace {

constexpr qint32 black = 0;

Result<double> layerwidth(const Design& design, int k)
{
    return boxnumber(design.layers.at(k - 1).width, widthbox(k));
}

// The leftover width as the hidden field `wasted` holds it: written as text
// and read back, so what is drawn is the value shown to 15 digits.
Result<double> wastedwidth(const CutFigures& figures)
{
    const std::optional<double> wasted = tonumber(totext(figures.leftover));
    if (!wasted)
        return Failure {QString(), toolargecause};
    return *wasted;
}

// A size that the canvas accepts and that the limits allow. Infinity and NaN
// come only from numbers too large; a negative side names the box to blame
// when one single box is.
Result<QSizeF> checkedsize(QSizeF size, const QString& board, const QString& widthculprit)
{
    if (std::isnan(size.width()) || std::isnan(size.height()))
        return Failure {QString(), toolargecause};
    if (size.width() < 0)
        return Failure {widthculprit, QStringLiteral("The %1 picture would have a negative width.").arg(board)};
    if (size.height() < 0)
        return Failure {QString(), QStringLiteral("The %1 picture would have a negative height.").arg(board)};
    if (!std::isfinite(size.width()) || !std::isfinite(size.height())
        || !BoardCanvas::fitsLimits(BoardCanvas::pixelSizeFor(size)))
        return Failure {QString(), toolargecause};
    return size;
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
QImage columnimage(const std::vector<Cell>& cells, bool reversed, int height, bool border)
{
    QImage column(3, height, QImage::Format_ARGB32);
    column.fill(0);
    // Two pixels of extent give one inside column between the two edges.
    constexpr double width = 2 * twipsperpixel;
    double y = 0;
    const int count = int(cells.size());
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[reversed ? count - 1 - i : i];
        const QRect box = BoardCanvas::boxpixels(0, y, width, cell.height);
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
                 bool flip)
{
    if (image.isNull() || !(strips >= 1) || columnwidth == 0 || !std::isfinite(columnwidth) || cells.empty())
        return;
    // Beyond 2^53 a double no longer tells one strip from the next.
    const qint64 count = qint64(std::min(std::floor(strips), 9007199254740992.0));
    const bool rightward = columnwidth > 0;
    auto boundary = [columnwidth](qint64 j) { return BoardCanvas::topixel(double(j) * columnwidth); };
    const int faredge = BoardCanvas::topixel(double(count - 1) * columnwidth + columnwidth);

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

    const QImage plain = columnimage(cells, false, image.height(), border);
    const QImage reversed = flip ? columnimage(cells, true, image.height(), border) : plain;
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

Result<qint32> layercolour(const Design& design, int k)
{
    const std::optional<qint32> colour = tointeger(getcolor(design.layers.at(k - 1).woodtype), IntegerWidth::Bits32);
    if (!colour)
        return unknownSpeciesFailure(k);
    return *colour;
}

Result<QSizeF> edgegrainsize(const Design& design)
{
    const Result<double> total = totalwidth(design);
    if (!total)
        return total.failure();
    const Result<double> length = boxnumber(design.length, QStringLiteral("length"));
    if (!length)
        return length.failure();
    const double scale = design.viewscale;
    const QSizeF size(*length * scale + edgegrainmargin, *total * scale + edgegrainmargin);
    // Only the length can make the width negative.
    return checkedsize(size, QStringLiteral("edge-grain"), QStringLiteral("length"));
}

Result<EdgeGrainPlaces> drawedgegrain(const Design& design, BoardCanvas& picture1)
{
    const Result<QSizeF> size = edgegrainsize(design);
    if (!size) {
        picture1.clear();
        return size.failure();
    }
    const Result<Done> sized = picture1.setsize(*size);
    if (!sized)
        return sized.failure();
    picture1.clear();

    const double scale = design.viewscale;
    const double length = *boxnumber(design.length, QStringLiteral("length")) * scale;
    const bool border = design.bordercheck == 1;
    double y = 0;
    for (int k = 1; k <= design.layerindex(); ++k) {
        const double height = *layerwidth(design, k) * scale;
        const Result<qint32> colour = layercolour(design, k);
        if (!colour)
            return colour.failure();
        picture1.fillbox(0, y, length, height, *colour);
        if (border)
            picture1.outlinebox(0, y, length, height, black);
        y += height;
    }

    EdgeGrainPlaces places;
    places.label6top = picture1.position().y() + picture1.size().height() + label6gap;
    places.exportendtop = places.label6top;
    return places;
}

Result<QSizeF> endgrainsize(const Design& design, const CutFigures& figures)
{
    const Result<double> thickness = boxnumber(design.thickness, QStringLiteral("thickness"));
    if (!thickness)
        return thickness.failure();
    const double scale = design.viewscale;
    double width = *thickness * figures.strips * scale + endgrainwidthmargin;
    if (design.showstrip == 1) {
        const Result<double> wasted = wastedwidth(figures);
        if (!wasted)
            return wasted.failure();
        width = width + *wasted * scale + leftovergap;
    }
    const QSizeF size(width, figures.totalwidth * scale + endgrainheightmargin);
    // A negative thickness over a positive strip count is the thickness's
    // fault; otherwise the strip count (pitch or length) is to blame.
    const bool thicknessfault = *thickness < 0 && figures.strips > 0;
    return checkedsize(size, QStringLiteral("end-grain"), thicknessfault ? QStringLiteral("thickness") : QString());
}

Result<EndGrainDrawn> drawendgrain(const Design& design, const CutFigures& figures, double label6top,
                                   BoardCanvas& picture2)
{
    picture2.settop(label6top + picture2gap);
    const Result<QSizeF> size = endgrainsize(design, figures);
    if (!size) {
        picture2.clear();
        return size.failure();
    }
    const Result<Done> sized = picture2.setsize(*size);
    if (!sized)
        return sized.failure();
    picture2.clear();

    EndGrainDrawn drawn;
    if (design.layers.isEmpty()) {
        drawn.label30visible = true;
        return drawn;
    }

    const double scale = design.viewscale;
    std::vector<Cell> cells;
    cells.reserve(design.layers.size());
    for (int k = 1; k <= design.layerindex(); ++k) {
        const Result<double> width = layerwidth(design, k);
        if (!width)
            return width.failure();
        const Result<qint32> colour = layercolour(design, k);
        if (!colour)
            return colour.failure();
        cells.push_back({*width * scale, BoardCanvas::torgb(*colour)});
    }
    const double columnwidth = *boxnumber(design.thickness, QStringLiteral("thickness")) * scale;
    drawcolumns(picture2.image(), figures.strips, columnwidth, cells, design.bordercheck == 1,
                design.flipcheck == 1);

    // The right end of the last column, or 0 when there is none.
    const double x = figures.strips >= 1 ? (figures.strips - 1) * columnwidth + columnwidth : 0;
    const Result<double> wasted = wastedwidth(figures);
    if (!wasted)
        return wasted.failure();
    picture2.fillbox(x + leftovergap, 0, *wasted * scale, figures.totalwidth * scale, black);
    return drawn;
}
