/*
 * Lays out the boards of a design at full size over as many overlapping pages as they need, then
 * paints those pages on a printer or into a PDF. The layout pass works in inches and settles each
 * board's extent, its grid of pages and its first page number, and it refuses pages that are too
 * small and drawings that are too large. The painting pass repeats that layout for the device and,
 * for each page, draws the board shifted and clipped to the part shown there. Geometry is in
 * inches until the moment of drawing, while the written figures keep the design's own unit.
 */
#include "render/fullsizedrawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

#include "files/safesave.h"
#include "model/boardpattern.h"
#include "model/conversions.h"
#include "model/lengthunit.h"
#include "render/boardcanvas.h"

namespace {

// The layout of one board's part, in inches.
constexpr double headingHeight = 0.4;
constexpr double rulerBand = 0.85;    // the ruler check under the heading
constexpr double rulerLineTop = 0.2;  // within that band
constexpr double boardGap = 0.35;     // between the heading (or ruler) and the board
constexpr double boardLeft = 0.25;    // room for the registration crosses at the left edge
constexpr double dimensionGap = 0.35; // from the board's edge to its dimension line
constexpr double figureGap = 0.1;     // from the dimension line to its figure
constexpr double figureHeight = 0.25;
// A figure of 10 points is no wider than this much a letter.
constexpr double figureLetterWidth = 0.09;

constexpr double millimetresPerInch = 25.4;
constexpr double pointsPerInch = 72;

QFont drawingFont(double pointSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // No ligatures, so that a search of the PDF finds each word.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// "20 in", "508 mm"
QString withUnit(const QString& figure, LengthUnit unit)
{
    return figure + u' ' + unitSuffix(unit);
}

// Whether a size is one a drawing can hold.
bool drawable(double value)
{
    // Infinity would pass the second test alone, so both are needed; NaN, zero and negative sizes
    // fail as well.
    return std::isfinite(value) && value > 0;
}

// Takes the board's size in inches but its two figures as text in the design's unit. The page grid
// and first page number are left for fullSizeLayout() to fill in. With the ruler the board starts
// 0.4 + 0.85 + 0.35 = 1.6 inches down, without it 0.75.
BoardDrawing boardPart(BoardView view, const QString& name, QSizeF board, const QString& length, const QString& width,
                       LengthUnit unit, bool ruler)
{
    BoardDrawing part;
    part.view = view;
    part.name = name;
    part.board = board;
    part.lengthText = withUnit(length, unit);
    part.widthText = withUnit(width, unit);
    part.ruler = ruler;
    part.origin = QPointF(boardLeft, headingHeight + (ruler ? rulerBand : 0) + boardGap);
    // The width's figure stands to the right of the board, so its room counts towards the extent
    // and may cost a page. "20 in" has 5 letters and takes 0.45 inches, so a board 20 inches long
    // reaches 0.25 + 20 + 0.35 + 0.1 + 0.45 = 21.15.
    const double figureWidth = figureLetterWidth * double(std::max(part.widthText.size(), part.lengthText.size()));
    const double right = part.origin.x() + board.width() + dimensionGap + figureGap + figureWidth;
    const double bottom = part.origin.y() + board.height() + dimensionGap + figureGap + figureHeight;
    // The ruler check is 100 mm with its words under it; the heading about
    // as wide.
    part.extent = QSizeF(std::max(right, boardLeft + 4.5), bottom);
    return part;
}

// The number of pieces a drawing of the view fills.
double piecesOf(const Evaluation& evaluation, BoardView view)
{
    const double layers = double(evaluation.layers.size());
    if (view == BoardView::EdgeGrain)
        return layers;
    if (view == BoardView::EndGrain)
        return evaluation.endGrain.strips * layers;
    // The final view needs a second glue-up to be present; fullSizeLayout() asks for it only after
    // adding a final board.
    const SecondFigures& second = *evaluation.second;
    // A final strip crosses about length / thickness end-grain strips, with two more allowed for.
    // Ten strips of length 12 at thickness 1.5 with 8 layers count as 10 x (8 + 2) x 8 = 800. The
    // division cancels the unit, so a millimetre design gives the same count.
    return second.strips * (second.length / evaluation.endGrain.thickness + 2) * layers;
}

// The pages needed across a length, each showing `window` of it and the
// next going on `window - overlap` further.
double pagesAcross(double length, double window)
{
    // The first page shows a full window and each later one adds a window less the overlap. With a
    // window of 8 and an overlap of 0.5, a length of 21 takes ceil(20.5 / 7.5) = 3 pages, as two
    // would reach only 15.5. The window must be larger than the overlap. The result stays a double
    // so that a huge count can be tested before it is narrowed.
    return std::max(1.0, std::ceil((length - drawingOverlap) / (window - drawingOverlap)));
}

Failure drawingFailure(const QString& cause)
{
    return Failure {FieldId(), cause};
}

// Paints one page of a board: the part of its drawing the page shows, then
// its label under it.
class PagePainter
{
public:
    // Keeps references, so the painter, device, evaluation and layout must outlive this object.
    // The evaluation must already be in inches, because its sizes are multiplied by the dots per
    // inch as they are. The horizontal resolution serves both directions.
    PagePainter(QPainter& painter, QPaintDevice& device, const Evaluation& evaluation, const DrawingLayout& layout)
        : m_painter(painter), m_device(device), m_evaluation(evaluation), m_layout(layout), m_dpi(device.logicalDpiX())
    {}

    // Draws the page from the shared coordinates of the whole drawing, so that neighbouring pages
    // agree wherever they overlap. The painter's origin and m_shown have to move together:
    // visible() compares boxes with m_shown in whatever coordinates are being painted.
    void page(const BoardDrawing& board, int row, int column)
    {
        const QSizeF window = m_layout.window;
        // With a window of 8 and an overlap of 0.5, column 2 shows the drawing from 15 to 23
        // inches.
        m_shown = QRectF(QPointF(column * step(window.width()), row * step(window.height())), window);
        m_painter.save();
        // The clip is in page coordinates, so it is set before the origin moves; it keeps the
        // drawing out of the label's band.
        m_painter.setClipRect(QRectF(0, 0, at(window.width()), at(window.height())));
        m_painter.translate(-at(m_shown.left()), -at(m_shown.top()));
        heading(board);
        if (board.ruler)
            rulerCheck();
        m_painter.translate(at(board.origin.x()), at(board.origin.y()));
        // From here on (0, 0) is the board's top left corner. On a first page m_shown then starts
        // at negative coordinates, which the strip ranges below allow for. Both shifts are undone
        // before the crosses, which are placed in the whole drawing.
        m_shown.translate(-board.origin);
        if (board.view == BoardView::EdgeGrain)
            panel(board);
        else if (board.view == BoardView::EndGrain)
            endGrain();
        else
            finalBoard();
        dimensions(board);
        m_shown.translate(board.origin);
        m_painter.translate(-at(board.origin.x()), -at(board.origin.y()));
        crosses(board);
        m_painter.restore();
        // Comes after restore(), since the label lies below the clipped window and at the same
        // place on each page, whatever part of the board is shown.
        label(board, row, column);
    }

private:
    static double step(double window) { return window - drawingOverlap; }

    // Inches to device pixels.
    double at(double value) const { return value * m_dpi; }
    QRectF at(const QRectF& rect) const
    {
        return QRectF(at(rect.left()), at(rect.top()), at(rect.width()), at(rect.height()));
    }
    double points(double value) const { return at(value / pointsPerInch); }

    // Flat caps end a line exactly at its end points, where square ones would lengthen it by half
    // the pen's width at each end; mitred joins keep the corners of the pieces sharp.
    QPen pen(double widthPoints, const QColor& colour = Qt::black) const
    {
        return QPen(QBrush(colour), points(widthPoints), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    }

    // The rectangle is in inches of the current coordinates. Only the font is set here, so the
    // caller must have chosen the pen that colours the words.
    void text(const QRectF& inchRect, const QString& words, const QFont& font, int flags)
    {
        m_painter.setFont(font);
        m_painter.drawText(at(inchRect), flags, words);
    }

    void heading(const BoardDrawing& board)
    {
        m_painter.setPen(Qt::black);
        // The heading spans the whole drawing and is painted on each page, so a page shows just
        // the part of it that falls in its window.
        text(QRectF(0, 0, board.extent.width(), headingHeight),
             //: %1 is the board's name ("Edge-Grain Cutting Board")
             QCoreApplication::translate("FullSizeDrawing", "%1, full size (1:1)").arg(board.name),
             drawingFont(14, true), Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The 100 mm line, with the ends standing up inside its length so that
    // it measures 100 mm end to end whichever way it is measured.
    void rulerCheck()
    {
        const double length = rulerMillimetres / millimetresPerInch;
        const double y = headingHeight + rulerLineTop;
        const double tick = 0.1;
        const double line = 1.0 / pointsPerInch;
        // The ruler is filled without a pen, because an outline would add half its width at each
        // end and spoil the measure. The right tick starts one line's width before the end, so its
        // outer edge falls exactly on the length.
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Qt::black);
        m_painter.drawRect(at(QRectF(boardLeft, y - line / 2, length, line)));
        m_painter.drawRect(at(QRectF(boardLeft, y - tick, line, 2 * tick)));
        m_painter.drawRect(at(QRectF(boardLeft + length - line, y - tick, line, 2 * tick)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(Qt::black);
        const QFont font = drawingFont(9);
        // Metrics taken for the device are in its pixels, so they are divided back into inches for
        // text().
        const double lineHeight = QFontMetricsF(font, &m_device).lineSpacing() / m_dpi;
        text(QRectF(boardLeft, y + tick + 0.05, 6, lineHeight),
             QCoreApplication::translate("FullSizeDrawing", rulerCheckSource), font, Qt::AlignLeft | Qt::AlignVCenter);
        // Two lines at most across the narrowest page.
        text(QRectF(boardLeft, y + tick + 0.05 + lineHeight, m_layout.window.width() - boardLeft, 2 * lineHeight),
             QCoreApplication::translate(
                 "FullSizeDrawing",
                 "Print at actual size, not fitted to the page; tape the pages so that the crosses meet."),
             font, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    }

    // An empty box intersects nothing, so it counts as not visible.
    bool visible(const QRectF& box) const { return box.intersects(m_shown); }

    // A piece of one layer in its species' colour, outlined, with the
    // layer's number in it where the number fits.
    void piece(const QRectF& box, int layer, bool numbered = true)
    {
        if (!visible(box))
            return;
        const QColor colour(BoardCanvas::toRgb(m_evaluation.layers[size_t(layer)].colour));
        const QRectF area = at(box);
        m_painter.fillRect(area, colour);
        m_painter.setPen(pen(0.5));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(area);
        if (numbered)
            number(box, layer, colour);
    }

    void number(const QRectF& box, int layer, const QColor& colour)
    {
        const QString words = QString::number(layer + 1);
        // The figure takes 60 % of the box's height, up to 9 points, and is left out under 4. A
        // box 0.25 inches high is 18 points and gets 9; one of 0.1 gets 4.32; one of 0.09 would
        // get 3.89 and stays blank.
        const double height = box.height() * pointsPerInch;
        const double size = std::min(9.0, height * 0.6);
        if (size < 4)
            return;
        const QFont font = drawingFont(size);
        // Four points of the width are kept free, so that the figure doesn't touch the outline.
        if (QFontMetricsF(font, &m_device).horizontalAdvance(words) + points(4) > at(box.width()))
            return;
        // Light figures on dark wood.
        m_painter.setPen(qGray(colour.rgb()) < 110 ? Qt::white : Qt::black);
        text(box, words, font, Qt::AlignCenter);
    }

    // The layers along the panel, each numbered every few inches so that
    // every page shows the numbers of its layers.
    void panel(const BoardDrawing& board)
    {
        constexpr double numberEvery = 6;
        const std::vector<double>& bounds = m_evaluation.endGrain.bounds;
        const double length = board.board.width();
        // Layer i lies between bounds i and i + 1, so the loop needs one more bound than layers
        // and stops at whichever list ends first. The bounds may run either way, hence the minimum
        // and the absolute difference.
        for (size_t i = 0; i + 1 < bounds.size() && i < m_evaluation.layers.size(); ++i) {
            const double top = std::min(bounds[i], bounds[i + 1]);
            const QRectF box(0, top, length, std::abs(bounds[i + 1] - bounds[i]));
            if (box.isEmpty())
                continue;
            // Drawn without its number, which would stand once in the middle of the whole length
            // and so be missing from other pages.
            piece(box, int(i), false);
            if (!visible(box))
                continue;
            const QColor colour(BoardCanvas::toRgb(m_evaluation.layers[i].colour));
            // A panel 20 inches long is numbered at 0, 6, 12 and 18. The place is cut short at the
            // panel's end: at a length of 18.3 the last is 0.3 inches wide, and number() leaves
            // the figure out if it doesn't fit there.
            for (double x = 0; x < length; x += numberEvery) {
                const QRectF place(x, box.top(), std::min(0.6, length - x), box.height());
                if (visible(place))
                    number(place, int(i), colour);
            }
        }
    }

    // The strips under the page, each with its own pieces: turned and slid
    // as the board is.
    void endGrain()
    {
        const EndGrainBoard& grain = m_evaluation.endGrain;
        const double thickness = grain.thickness;
        const qint64 count = qint64(grain.strips);
        // Strips count from 1, strip k covering (k - 1) to k thicknesses. At thickness 1.5, a page
        // showing 7.5 to 15.5 draws strips floor(5) + 1 = 6 to ceil(10.33) = 11. The limits keep
        // the range on the board where the page shows its margins.
        const qint64 first = std::max<qint64>(1, qint64(std::floor(m_shown.left() / thickness)) + 1);
        const qint64 last = std::min<qint64>(count, qint64(std::ceil(m_shown.right() / thickness)));
        for (qint64 k = first; k <= last; ++k) {
            const double left = double(k - 1) * thickness;
            for (const StripPiece& part : endGrainStripPieces(grain, k))
                piece(QRectF(left, part.y0, thickness, part.y1 - part.y0), part.layer);
        }
    }

    void finalBoard()
    {
        const SecondFigures& second = *m_evaluation.second;
        const double rip = second.ripThickness;
        const qint64 count = qint64(second.strips);
        // The same range as for the end-grain strips, but down the page: at a rip thickness of 2,
        // a page showing 3 to 9 draws strips 2 to 5. Boxes beside the page are dropped by piece().
        const qint64 first = std::max<qint64>(1, qint64(std::floor(m_shown.top() / rip)) + 1);
        const qint64 last = std::min<qint64>(count, qint64(std::ceil(m_shown.bottom() / rip)));
        for (qint64 j = first; j <= last; ++j) {
            for (const FinalBox& box : finalStripBoxes(second, m_evaluation.endGrain, j))
                piece(QRectF(QPointF(box.x0, box.y0), QPointF(box.x1, box.y1)), box.layer);
        }
    }

    // An arrowhead at `tip` pointing along (dx, dy).
    void arrow(QPointF tip, double dx, double dy)
    {
        // The base corners are offset by (dy, dx), which is at right angles to the direction only
        // when that is horizontal or vertical, and (dx, dy) must have length 1. For a tip at (5,
        // 2) pointing along (1, 0) they are (4.88, 1.96) and (4.88, 2.04).
        constexpr double length = 0.12;
        constexpr double half = 0.04;
        QPainterPath head;
        head.moveTo(at(tip.x()), at(tip.y()));
        head.lineTo(at(tip.x() - dx * length - dy * half), at(tip.y() - dy * length - dx * half));
        head.lineTo(at(tip.x() - dx * length + dy * half), at(tip.y() - dy * length + dx * half));
        head.closeSubpath();
        m_painter.fillPath(head, Qt::black);
    }

    void line(QPointF from, QPointF to, double widthPoints = 0.5)
    {
        m_painter.setPen(pen(widthPoints));
        m_painter.drawLine(QPointF(at(from.x()), at(from.y())), QPointF(at(to.x()), at(to.y())));
    }

    // The overall length under the board and its width to its right, each
    // a line between extension lines with the figure beside it.
    void dimensions(const BoardDrawing& board)
    {
        const double length = board.board.width();
        const double width = board.board.height();
        const QFont font = drawingFont(10);
        // A board 12 inches wide has this line at 12.35. Its extension lines run from 12.06, just
        // clear of the board, to 12.43, just past the line, and the figure starts at 12.45.
        // boardPart() reserves its room from the same gaps, so they must change together.
        const double under = width + dimensionGap;
        line(QPointF(0, width + 0.06), QPointF(0, under + 0.08));
        line(QPointF(length, width + 0.06), QPointF(length, under + 0.08));
        line(QPointF(0, under), QPointF(length, under));
        arrow(QPointF(0, under), -1, 0);
        arrow(QPointF(length, under), 1, 0);
        m_painter.setPen(Qt::black);
        // Not clipped to the rectangle, so that a board shorter than its figure still shows the
        // figure whole.
        text(QRectF(0, under + figureGap, length, figureHeight), board.lengthText, font,
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip);

        const double beside = length + dimensionGap;
        line(QPointF(length + 0.06, 0), QPointF(beside + 0.08, 0));
        line(QPointF(length + 0.06, width), QPointF(beside + 0.08, width));
        line(QPointF(beside, 0), QPointF(beside, width));
        arrow(QPointF(beside, 0), 0, -1);
        arrow(QPointF(beside, width), 0, 1);
        m_painter.setPen(Qt::black);
        text(QRectF(beside + figureGap, width / 2 - figureHeight / 2, board.extent.width(), figureHeight),
             board.widthText, font, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip);
    }

    // A cross with a ring, white under black so that it shows on dark wood.
    void cross(QPointF centre)
    {
        constexpr double arm = 0.2;
        constexpr double ring = 0.08;
        // The square around the arms also holds the smaller ring, so a cross is skipped only when
        // no part of its lines' centres would show.
        if (!visible(QRectF(centre - QPointF(arm, arm), QSizeF(2 * arm, 2 * arm))))
            return;
        // White has to come first: the 2 point stroke then leaves 0.75 points showing on each side
        // of the 0.5 point black one.
        for (const auto& [widthPoints, colour] : {std::pair {2.0, QColor(Qt::white)}, {0.5, QColor(Qt::black)}}) {
            m_painter.setPen(pen(widthPoints, colour));
            m_painter.setBrush(Qt::NoBrush);
            const QPointF c(at(centre.x()), at(centre.y()));
            m_painter.drawLine(c - QPointF(at(arm), 0), c + QPointF(at(arm), 0));
            m_painter.drawLine(c - QPointF(0, at(arm)), c + QPointF(0, at(arm)));
            m_painter.drawEllipse(c, at(ring), at(ring));
        }
    }

    // Crosses in the middle of every strip two pages share, two along each
    // page's side and one where four pages meet.
    void crosses(const BoardDrawing& board)
    {
        const QSizeF window = m_layout.window;
        const double across = step(window.width());
        const double down = step(window.height());
        const double half = drawingOverlap / 2;
        // Goes through the whole grid rather than the current page, since a shared cross must be
        // painted on each page that shows it; cross() drops the rest. With a window of 8 and an
        // overlap of 0.5, the first side cross is at 7.5 + 0.25 = 7.75 inches, which is 7.75 from
        // the left of one page and 0.25 from the left of the next.
        for (int row = 0; row < board.rows; ++row) {
            for (int column = 0; column < board.columns; ++column) {
                const double left = column * across;
                const double top = row * down;
                if (column + 1 < board.columns) {
                    cross(QPointF(left + across + half, top + window.height() * 0.25));
                    cross(QPointF(left + across + half, top + window.height() * 0.75));
                }
                if (row + 1 < board.rows) {
                    cross(QPointF(left + window.width() * 0.25, top + down + half));
                    cross(QPointF(left + window.width() * 0.75, top + down + half));
                }
                if (column + 1 < board.columns && row + 1 < board.rows)
                    cross(QPointF(left + across + half, top + down + half));
            }
        }
    }

    void label(const BoardDrawing& board, int row, int column)
    {
        m_painter.setPen(Qt::black);
        text(QRectF(0, m_layout.window.height(), m_layout.window.width(), drawingLabelBand),
             drawingPageLabel(board, row, column, m_layout.pages), drawingFont(8), Qt::AlignLeft | Qt::AlignVCenter);
    }

    QPainter& m_painter;
    QPaintDevice& m_device;
    const Evaluation& m_evaluation;
    const DrawingLayout& m_layout;
    double m_dpi = 72;
    // Set by page() before anything is drawn, and read through visible() and by the strip ranges.
    QRectF m_shown; // the part of the drawing on the page, in the coordinates being painted
};

} // namespace

Result<DrawingLayout> fullSizeLayout(const Evaluation& evaluation, QSizeF printableInches)
{
    // Written as negated comparisons so that a NaN size is refused too.
    if (!(printableInches.width() >= smallestDrawingPageWidth)
        || !(printableInches.height() >= smallestDrawingPageHeight))
        return drawingFailure(QCoreApplication::translate("FullSizeDrawing",
                                                          "The page is too small for the full-size drawing: its "
                                                          "printable area must be at least %1 by %2 inches.")
                                  .arg(toText(smallestDrawingPageWidth), toText(smallestDrawingPageHeight)));
    DrawingLayout layout;
    // The label's band comes off the height first, so the board is spread over what is left above
    // it.
    layout.window = QSizeF(printableInches.width(), printableInches.height() - drawingLabelBand);

    // Drawn in inches; the figures written beside are the design's own.
    const Evaluation& drawn = drawnInInches(evaluation);
    const LengthUnit unit = evaluation.unit;
    const CutFigures& figures = evaluation.figures;
    const EndGrainBoard& grain = evaluation.endGrain;
    // The tests and the texts use the design's own figures, the sizes the converted ones. The
    // ruler goes to whichever board is added first, because the list is still empty only for that
    // one.
    if (!evaluation.layers.empty() && drawable(evaluation.measurements.length) && drawable(figures.totalWidth))
        layout.boards.push_back(
            boardPart(BoardView::EdgeGrain, QCoreApplication::translate("FullSizeDrawing", "Edge-Grain Cutting Board"),
                      QSizeF(drawn.measurements.length, drawn.figures.totalWidth),
                      toText(evaluation.measurements.length), toText(figures.totalWidth), unit, layout.boards.empty()));
    if (!evaluation.layers.empty() && grain.strips >= 1 && drawable(grain.length()) && drawable(grain.slidWidth))
        layout.boards.push_back(
            boardPart(BoardView::EndGrain, QCoreApplication::translate("FullSizeDrawing", "End-Grain Cutting Board"),
                      QSizeF(drawn.endGrain.length(), drawn.endGrain.slidWidth), toText(grain.length()),
                      toText(grain.slidWidth), unit, layout.boards.empty()));
    // A final board is added only beside another board, so it never needs the ruler.
    if (const auto& second = evaluation.second;
        second && !layout.boards.empty() && second->strips >= 1 && drawable(second->length) && drawable(second->width))
        layout.boards.push_back(boardPart(BoardView::Final,
                                          QCoreApplication::translate("FullSizeDrawing", "Final Board"),
                                          QSizeF(drawn.second->length, drawn.second->width), toText(second->length),
                                          toText(second->width), unit, false));
    if (layout.boards.empty())
        return drawingFailure(QCoreApplication::translate(
            "FullSizeDrawing", "The design has no board of any size, so there is no drawing."));

    double pages = 0;
    double pieces = 0;
    for (BoardDrawing& board : layout.boards) {
        const double columns = pagesAcross(board.extent.width(), layout.window.width());
        const double rows = pagesAcross(board.extent.height(), layout.window.height());
        pieces += piecesOf(evaluation, board.view);
        // Pages run on from board to board: if the first takes 3 columns by 2 rows, the second
        // starts at page 7.
        board.firstPage = int(std::min(pages, double(maxDrawingPages))) + 1;
        pages += columns * rows;
        // Tested before the counts become int, since a huge board could exceed what an int holds;
        // NaN fails here as well.
        if (!(pages <= maxDrawingPages))
            return drawingFailure(QCoreApplication::translate("FullSizeDrawing",
                                                              "The full-size drawing would take more than %1 pages: "
                                                              "it is made for boards that a few pages hold.")
                                      .arg(maxDrawingPages));
        board.columns = int(columns);
        board.rows = int(rows);
    }
    if (!(pieces <= maxDrawingPieces))
        return drawingFailure(
            QCoreApplication::translate("FullSizeDrawing",
                                        "The boards have more than %1 pieces, too many for a full-size drawing.")
                .arg(QLocale::c().toString(maxDrawingPieces, 'f', 0)));
    layout.pages = int(pages);
    return layout;
}

QString drawingPageLabel(const BoardDrawing& board, int row, int column, int pages)
{
    // Pages are numbered along each row and then down, the order in which paintFullSizeDrawing()
    // goes through them. With a first page of 7 and 3 columns, row 1 and column 2 give 7 + 3 + 2 =
    // 12.
    const int page = board.firstPage + row * board.columns + column;
    //: %3 is the board's name ("Edge-Grain Cutting Board")
    return QCoreApplication::translate("FullSizeDrawing", "Page %1 of %2 - %3 - row %4 of %5, column %6 of %7")
        .arg(page)
        .arg(pages)
        .arg(board.name)
        .arg(row + 1)
        .arg(board.rows)
        .arg(column + 1)
        .arg(board.columns);
}

Result<Done> paintFullSizeDrawing(QPagedPaintDevice& device, const Evaluation& evaluation)
{
    const double dpi = device.logicalDpiX();
    const QRectF printable = device.pageLayout().paintRectPixels(int(dpi));
    // Laid out for the device's own page, its printable pixels turned back into inches. A failure
    // returns before the painter begins, so nothing has been drawn by then.
    const Result<DrawingLayout> layout = fullSizeLayout(evaluation, printable.size() / dpi);
    if (!layout)
        return layout.failure();
    QPainter painter;
    if (!painter.begin(&device))
        return drawingFailure(QCoreApplication::translate(
            "FullSizeDrawing", "The full-size drawing could not be started on this printer or file."));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    PagePainter pages(painter, device, drawnInInches(evaluation), *layout);
    bool first = true;
    for (const BoardDrawing& board : layout->boards) {
        for (int row = 0; row < board.rows; ++row) {
            for (int column = 0; column < board.columns; ++column) {
                // Beginning the painter already opens the first page, so a new one is asked for
                // only from the second on; otherwise the drawing would start with a blank page.
                if (!first && !device.newPage()) {
                    painter.end();
                    return drawingFailure(QCoreApplication::translate(
                        "FullSizeDrawing", "The full-size drawing could not go on to a new page."));
                }
                first = false;
                pages.page(board, row, column);
            }
        }
    }
    if (!painter.end())
        return drawingFailure(QCoreApplication::translate(
            "FullSizeDrawing", "The full-size drawing could not be finished on this printer or file."));
    return Done {};
}

QPageSize defaultDrawingPageSize()
{
    // Only the US system gets Letter; the UK's imperial system gets A4 like the metric one.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

QPageLayout drawingPdfPage(const QPageSize& pageSize)
{
    // Both the layout check and the PDF writer take their page from here, so the page counts they
    // arrive at agree.
    return QPageLayout(pageSize, QPageLayout::Portrait,
                       QMarginsF(drawingPdfMargin, drawingPdfMargin, drawingPdfMargin, drawingPdfMargin),
                       QPageLayout::Millimeter);
}

Result<DrawingLayout> fullSizeLayout(const Evaluation& evaluation, const QPageLayout& page)
{
    return fullSizeLayout(evaluation, page.paintRect(QPageLayout::Inch).size());
}

bool writeFullSizeDrawingPdf(const Evaluation& evaluation, const QPageSize& pageSize, const QString& title,
                             const QString& path, QString* errorString)
{
    // A drawing that cannot be laid out leaves the file system as it was.
    if (const Result<DrawingLayout> layout = fullSizeLayout(evaluation, drawingPdfPage(pageSize)); !layout) {
        if (errorString)
            *errorString = layout.failure().cause;
        return false;
    }
    return saveFileAtomically(
        path,
        [&](QIODevice& device, QString* reason) {
            QPdfWriter writer(&device);
            // Set before painting, as the resolution decides how many device units at() gives an
            // inch: a 0.5 point outline becomes 0.5 / 72 x 1200, about 8.3 units.
            writer.setResolution(1200);
            writer.setPageLayout(drawingPdfPage(pageSize));
            writer.setTitle(title);
            writer.setCreator(QStringLiteral("Lamellator"));
            // Lays the drawing out again for the writer's page, so a failure can still come up
            // here; its cause is passed on through the reason and the result tells the save that
            // the content is not complete.
            const Result<Done> painted = paintFullSizeDrawing(writer, evaluation);
            if (!painted && reason)
                *reason = painted.failure().cause;
            return bool(painted);
        },
        errorString);
}
