#include "render/vectorboards.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <optional>
#include <vector>

#include "model/boardsize.h"
#include "model/catalogue.h"
#include "model/cutfigures.h"
#include "render/boardcanvas.h"
#include "render/boards.h"

namespace {

// Above this many boxes a vector picture would be too large to be of use.
constexpr double maxVectorBoxes = 1000000;

struct Cell
{
    double height = 0; // twips
    QColor colour;
};

// The figures a drawing of the board needs, in twips, from its evaluation.
struct BoardShape
{
    QSize pixels;
    double scale = 0;
    double length = 0;    // the board's length (edge grain)
    double thickness = 0; // a column's width (end grain)
    CutFigures figures;
    double leftover = 0; // the leftover strip's width as the picture draws it
    std::vector<Cell> cells;
};

BoardShape boardShape(const Evaluation& evaluation, BoardView view)
{
    BoardShape shape;
    shape.pixels = boardPictureSize(evaluation, view);
    shape.scale = evaluation.scale;
    shape.figures = evaluation.figures;
    shape.length = evaluation.measurements.length * shape.scale;
    shape.thickness = evaluation.thickness * shape.scale;
    shape.leftover = evaluation.shownLeftover * shape.scale;
    shape.cells.reserve(evaluation.layers.size());
    for (const LayerValues& layer : evaluation.layers)
        shape.cells.push_back({layer.width * shape.scale, QColor(BoardCanvas::toRgb(layer.colour))});
    return shape;
}

// The raster picture of the one view, as the regeneration draws it; null
// when memory runs out.
QImage rasterPicture(const Evaluation& evaluation, BoardView view)
{
    BoardCanvas canvas;
    if (view == BoardView::EdgeGrain)
        drawEdgeGrain(evaluation, canvas);
    else if (view == BoardView::EndGrain)
        drawEndGrain(evaluation, 0, canvas);
    else
        drawFinal(evaluation, canvas);
    return canvas.snapshot();
}

class BoxPainter
{
public:
    BoxPainter(QPainter& painter, bool border, double spacing = 0) : m_painter(painter), m_border(border)
    {
        // The spacing in the picture's own pixels.
        const QTransform device = painter.deviceTransform();
        m_minimumWidth = spacing > 0 ? spacing / std::max(std::abs(device.m11()), 1e-12) : 0;
        m_minimumHeight = spacing > 0 ? spacing / std::max(std::abs(device.m22()), 1e-12) : 0;
    }

    // The box on the pixels BoardCanvas::fillBox and outlineBox give it.
    void box(double x, double y, double w, double h, const QColor& colour)
    {
        pixelBox(BoardCanvas::boxPixels(x, y, w, h), colour);
    }

    // Whether a box of this many pixels gets its outline.
    bool outlined(int width, int height) const
    {
        return m_border && width >= m_minimumWidth && height >= m_minimumHeight;
    }

    void pixelBox(const QRect& pixels, const QColor& colour)
    {
        if (pixels.isEmpty())
            return;
        const QRectF area(pixels.left(), pixels.top(), pixels.width(), pixels.height());
        m_painter.fillRect(area, colour);
        if (!outlined(pixels.width(), pixels.height()))
            return;
        // Each outline line runs through the middle of its pixel row or
        // column; flat caps end it at the box's edge, and the sides leave
        // the corners to the top and bottom lines.
        m_painter.setPen(m_pen);
        const double top = area.top() + 0.5;
        const double bottom = area.bottom() - 0.5;
        m_painter.drawLine(QLineF(area.left(), top, area.right(), top));
        if (pixels.height() > 1)
            m_painter.drawLine(QLineF(area.left(), bottom, area.right(), bottom));
        if (pixels.height() > 2) {
            const double left = area.left() + 0.5;
            const double right = area.right() - 0.5;
            m_painter.drawLine(QLineF(left, area.top() + 1, left, area.bottom() - 1));
            if (pixels.width() > 1)
                m_painter.drawLine(QLineF(right, area.top() + 1, right, area.bottom() - 1));
        }
    }

private:
    QPainter& m_painter;
    bool m_border;
    double m_minimumWidth = 0;
    double m_minimumHeight = 0;
    QPen m_pen {QBrush(Qt::black), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
};

void paintEdgeGrain(QPainter& painter, const BoardShape& shape, bool border, double spacing)
{
    BoxPainter boxes(painter, border, spacing);
    double y = 0;
    for (const Cell& cell : shape.cells) {
        boxes.box(0, y, shape.length, cell.height, cell.colour);
        y += cell.height;
    }
}

// Turned and slid strips: each strip's own pieces, on the pixels the
// raster drawing gives them.
void paintPatternedColumns(QPainter& painter, const BoardShape& shape, const Evaluation& evaluation, double spacing)
{
    const EndGrainBoard& board = evaluation.endGrain;
    const double columnWidth = shape.thickness;
    if (!(board.strips >= 1) || columnWidth == 0 || shape.cells.empty())
        return;
    BoxPainter boxes(painter, evaluation.border, spacing);
    const qint64 count = qint64(std::floor(board.strips));
    for (qint64 column = 1; column <= count; ++column) {
        const int nearEdge = BoardCanvas::toPixel(double(column - 1) * columnWidth);
        const int farEdge = column < count ? BoardCanvas::toPixel(double(column) * columnWidth)
                                           : BoardCanvas::toPixel(double(count - 1) * columnWidth + columnWidth);
        const int left = std::min(nearEdge, farEdge);
        const int right = std::max(nearEdge, farEdge);
        for (const StripPiece& piece : endGrainStripPieces(board, column)) {
            const QRect rows =
                BoardCanvas::boxPixels(0, piece.y0 * shape.scale, 1, (piece.y1 - piece.y0) * shape.scale);
            if (!rows.isEmpty())
                boxes.pixelBox(QRect(QPoint(left, rows.top()), QPoint(right, rows.bottom())),
                               shape.cells[size_t(piece.layer)].colour);
        }
    }
}

void paintFinal(QPainter& painter, const BoardShape& shape, const Evaluation& evaluation, double spacing)
{
    if (!evaluation.second || shape.cells.empty())
        return;
    const SecondFigures& second = *evaluation.second;
    const double scale = shape.scale;
    BoxPainter boxes(painter, evaluation.border, spacing);
    const qint64 count = qint64(second.strips);
    for (qint64 j = 1; j <= count; ++j) {
        for (const FinalBox& box : finalStripBoxes(second, evaluation.endGrain, j))
            boxes.box(box.x0 * scale, box.y0 * scale, (box.x1 - box.x0) * scale, (box.y1 - box.y0) * scale,
                      shape.cells[size_t(box.layer)].colour);
    }
}

void paintEndGrain(QPainter& painter, const BoardShape& shape, const Evaluation& evaluation, double spacing)
{
    const bool border = evaluation.border;
    const bool flip = evaluation.flip;
    const double strips = shape.figures.strips;
    const double columnWidth = shape.thickness;
    if (endGrainPatterned(evaluation)) {
        paintPatternedColumns(painter, shape, evaluation, spacing);
    } else if (strips >= 1 && columnWidth != 0 && !shape.cells.empty()) {
        BoxPainter boxes(painter, border, spacing);
        const qint64 count = qint64(std::floor(strips));
        const qsizetype n = qsizetype(shape.cells.size());
        // Column k spans from the pixel of (k - 1) x the width to that of
        // k x the width, as the raster drawing places them; the last one
        // ends where its own extent ends.
        const auto boundary = [columnWidth](qint64 j) { return BoardCanvas::toPixel(double(j) * columnWidth); };
        struct Span
        {
            int left = 0;
            int right = 0;
        };
        std::vector<Span> columns;
        columns.reserve(size_t(count));
        for (qint64 column = 1; column <= count; ++column) {
            const int nearEdge = boundary(column - 1);
            const int farEdge =
                column < count ? boundary(column) : BoardCanvas::toPixel(double(count - 1) * columnWidth + columnWidth);
            columns.push_back({std::min(nearEdge, farEdge), std::max(nearEdge, farEdge)});
        }
        const auto paintColumn = [&](const Span& span, bool reversed) {
            double y = 0;
            for (qsizetype i = 0; i < n; ++i) {
                const Cell& cell = shape.cells[size_t(reversed ? n - 1 - i : i)];
                const QRect rows = BoardCanvas::boxPixels(0, y, 1, cell.height);
                if (!rows.isEmpty())
                    boxes.pixelBox(QRect(QPoint(span.left, rows.top()), QPoint(span.right, rows.bottom())),
                                   cell.colour);
                y += cell.height;
            }
        };
        // Columns in order across the picture that show no outline give
        // the same pixels painted as one across them all, a shape a layer
        // instead of one a strip: that keeps a sheet of thousands of layers
        // small and quick to write. Turned columns are then painted over
        // it, each up to where the next column begins, which is what the
        // next column would have painted over anyway.
        bool ordered = true;
        int widest = 0;
        for (size_t k = 0; k < columns.size() && ordered; ++k) {
            widest = std::max(widest, columns[k].right - columns[k].left + 1);
            ordered = k == 0
                      || (columns[k].left >= columns[k - 1].left && columns[k].left <= columns[k - 1].right + 1
                          && columns[k].right >= columns[k - 1].right);
        }
        // The lowest pixel row the column's boxes reach, or nothing when one
        // of them has an outline or a width that is no plain extent.
        const auto plainBottom = [&](bool reversed) -> std::optional<int> {
            double y = 0;
            for (qsizetype i = 0; i < n; ++i) {
                const double height = shape.cells[size_t(reversed ? n - 1 - i : i)].height;
                if (!(height >= 0))
                    return std::nullopt;
                const QRect rows = BoardCanvas::boxPixels(0, y, 1, height);
                if (!rows.isEmpty() && boxes.outlined(widest, rows.height()))
                    return std::nullopt;
                y += height;
            }
            return BoardCanvas::toPixel(y);
        };
        const std::optional<int> bottom = ordered ? plainBottom(false) : std::nullopt;
        // Turned columns must cover exactly the rows the others do, or the
        // pixels left between their boxes would show the unturned layers.
        const bool merged = bottom && (!flip || count < 2 || plainBottom(true) == bottom);
        if (merged) {
            paintColumn({columns.front().left, columns.back().right}, false);
            for (qint64 column = 2; flip && column <= count; column += 2) {
                Span span = columns[size_t(column - 1)];
                if (column < count)
                    span.right = std::min(span.right, columns[size_t(column)].left - 1);
                if (span.right >= span.left)
                    paintColumn(span, true);
            }
        } else {
            for (qint64 column = 1; column <= count; ++column)
                paintColumn(columns[size_t(column - 1)], flip && column % 2 == 0);
        }
    }
    // The leftover box has no outline, whatever the border setting.
    const double x = strips >= 1 ? (strips - 1) * columnWidth + columnWidth : 0;
    BoxPainter(painter, false)
        .box(x + leftoverGap, 0, shape.leftover, endGrainLeftoverHeight(evaluation) * shape.scale, Qt::black);
}

} // namespace

QSize boardPictureSize(const Evaluation& evaluated, BoardView view)
{
    const Evaluation& evaluation = drawnInInches(evaluated);
    const QSize pixels = canvasPixels(view == BoardView::EdgeGrain  ? evaluation.edgeGrainSize
                                      : view == BoardView::EndGrain ? evaluation.endGrainSize
                                                                    : evaluation.finalSize);
    // As the snapshot: a picture with no pixels is a null image.
    return pixels.isEmpty() ? QSize(0, 0) : pixels;
}

Result<QSizeF> paintBoard(QPainter& painter, const Evaluation& evaluation, BoardView view)
{
    return paintBoard(painter, evaluation, view, OutlineSpacing {});
}

bool paintsBoardAsImage(const Evaluation& evaluated, BoardView view)
{
    const Evaluation& evaluation = drawnInInches(evaluated);
    const double cells = double(evaluation.layers.size());
    double boxes = view == BoardView::EdgeGrain ? cells : std::max(evaluation.figures.strips, 0.0) * cells;
    if (view == BoardView::Final && evaluation.second) {
        // Each second strip crosses the end-grain strips under its length,
        // one more at either end when slid or cut between them.
        const SecondFigures& second = *evaluation.second;
        const double across = evaluation.thickness > 0 ? second.length / evaluation.thickness + 2 : 0;
        boxes = second.strips * across * cells;
    }
    return boxes > maxVectorBoxes;
}

Result<QSizeF> paintBoard(QPainter& painter, const Evaluation& evaluated, BoardView view, OutlineSpacing spacing)
{
    const Evaluation& evaluation = drawnInInches(evaluated);
    const BoardShape shape = boardShape(evaluation, view);
    const QRectF area(QPointF(0, 0), QSizeF(shape.pixels));
    const bool asImage = paintsBoardAsImage(evaluation, view);
    // Drawn before anything is painted, so that a failure paints nothing.
    QImage picture;
    if (asImage) {
        picture = rasterPicture(evaluation, view);
        if (picture.isNull() && !shape.pixels.isEmpty())
            return Failure {FieldId(), outOfMemoryCause};
    }

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, QColor::fromRgb(BoardCanvas::faceColour));
    if (asImage) {
        // The pixels exactly as the raster drawing gives them: a PDF would
        // otherwise keep them as JPEG, blurring the boxes' edges and
        // loading the JPEG library just for that.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QPointF(0, 0), picture);
    } else if (view == BoardView::EdgeGrain) {
        paintEdgeGrain(painter, shape, evaluation.border, spacing.devicePixels);
    } else if (view == BoardView::EndGrain) {
        paintEndGrain(painter, shape, evaluation, spacing.devicePixels);
    } else {
        paintFinal(painter, shape, evaluation, spacing.devicePixels);
    }
    painter.restore();
    return QSizeF(shape.pixels);
}

Result<QSizeF> paintBoard(QPainter& painter, const Design& design, BoardView view, const SpeciesOffer& offer)
{
    const Result<Evaluation> evaluation = evaluate(design, offer);
    if (!evaluation)
        return evaluation.failure();
    return paintBoard(painter, *evaluation, view);
}
