#include "render/shopsheet.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "files/designfile.h"
#include "files/safesave.h"
#include "model/boardchecks.h"
#include "model/conversions.h"
#include "model/lengthunit.h"
#include "model/layerruns.h"
#include "model/lumberreport.h"
#include "render/cuttingdiagram.h"
#include "render/vectorboards.h"

namespace {

QString titleOf(const ShopSheet& sheet)
{
    return designName(sheet.title);
}

struct Table
{
    QStringList headings;
    QList<QStringList> rows;
    QList<int> rightAligned; // columns of figures
    int wrapColumn = -1;     // takes the width left over and wraps
    bool boldLastRow = false;
    QSet<qsizetype> spanning; // rows of one cell that runs across the page
};

// Lays the sheet out top to bottom in the printable area, in device pixels,
// starting a new page where the next piece does not fit. Text is set line
// by line, so a piece taller than a page goes on over the next with every
// line on exactly one page.
class SheetPainter
{
public:
    // `pages` is the count the footers give; 0 while it is being found.
    SheetPainter(QPagedPaintDevice& device, QPainter& painter, int pages)
        : m_device(device), m_painter(painter),
          m_area(device.pageLayout().paintRectPixels(device.logicalDpiY()).size()), m_pages(pages)
    {}

    int page() const { return m_page; }

    // "Page N of M" under the page's content, in the bottom margin, which
    // the sheet's margins leave room for on any printer.
    void footer()
    {
        const QFont small = font(8);
        const double height = lineSpacing(small);
        m_painter.save();
        m_painter.setFont(small);
        m_painter.drawText(
            QRectF(0, m_area.height() + points(4), width(), height), Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("ShopSheet", "Page %1 of %2").arg(m_page).arg(std::max(m_pages, m_page)));
        m_painter.restore();
    }

    double points(double value) const { return value * m_device.logicalDpiY() / 72.0; }
    double width() const { return m_area.width(); }
    double pageHeight() const { return m_area.height(); }

    QFont font(double pointSize, bool bold = false) const
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(pointSize);
        font.setBold(bold);
        // No ligatures: "finished" stays six letters that a search of the
        // PDF finds and a copy from it gives back.
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }

    double lineSpacing(const QFont& font) const { return QFontMetricsF(font, &m_device).lineSpacing(); }

    double textWidth(const QString& text, const QFont& font) const
    {
        return QFontMetricsF(font, &m_device).horizontalAdvance(text);
    }

    // The lines the text breaks into at word boundaries within textWidth;
    // one empty line for an empty text.
    QStringList wrap(const QString& text, const QFont& font, double textWidth) const
    {
        QTextLayout layout(text, font, &m_device);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textWidth);
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (lines.isEmpty())
            lines << QString();
        return lines;
    }

    void gap(double pointSize) { m_y += points(pointSize); }

    void newPage()
    {
        footer();
        m_device.newPage();
        ++m_page;
        m_y = 0;
    }

    // Moves to a new page unless height fits below the current place.
    void room(double height)
    {
        if (m_y > 0 && m_y + height > pageHeight())
            newPage();
    }

    // A paragraph across the page, kept on one page when it fits one.
    void paragraph(const QString& text, const QFont& font, double indent = 0)
    {
        const QStringList lines = wrap(text, font, width() - indent);
        const double line = lineSpacing(font);
        if (line * double(lines.size()) <= pageHeight())
            room(line * double(lines.size()));
        m_painter.setFont(font);
        for (const QString& piece : lines) {
            room(line);
            m_painter.drawText(QRectF(indent, m_y, width() - indent, line), Qt::AlignLeft | Qt::AlignVCenter, piece);
            m_y += line;
        }
    }

    // A heading stays on the page of what follows it.
    void heading(const QString& text, double following)
    {
        const QFont bold = font(12, true);
        gap(6);
        room(lineSpacing(bold) + following);
        paragraph(text, bold);
        gap(2);
    }

    // The sheet's title on the left and the date on the right of one line.
    void title(const QString& left, const QString& right)
    {
        const QFont big = font(18, true);
        const double height = lineSpacing(big);
        room(height);
        m_painter.setFont(big);
        m_painter.drawText(QRectF(0, m_y, width(), height), Qt::AlignLeft | Qt::AlignBottom, left);
        m_painter.setFont(font(10));
        m_painter.drawText(QRectF(0, m_y, width(), height), Qt::AlignRight | Qt::AlignBottom, right);
        m_y += height;
    }

    // A board picture scaled to the page width, or smaller to leave room
    // on the page for the rest.
    Result<Done> picture(const Evaluation& evaluation, BoardView view)
    {
        const QSizeF size = boardPictureSize(evaluation, view);
        // A board with no pixels at this scale has nothing to show.
        if (size.isEmpty())
            return Done {};
        const double scale = std::min(width() / size.width(), pageHeight() * 0.27 / size.height());
        const double height = size.height() * scale;
        room(height);
        // Counting pages needs only the picture's height, and the picture
        // only where painting it may fail, so that it fails before the
        // real pages begin.
        if (m_pages == 0 && !paintsBoardAsImage(evaluation, view)) {
            m_y += height;
            return Done {};
        }
        m_painter.save();
        m_painter.translate(0, m_y);
        m_painter.scale(scale, scale);
        m_painter.setClipRect(QRectF(QPointF(0, 0), size));
        // Outlines closer than two device pixels would merge into black.
        const Result<QSizeF> painted = paintBoard(m_painter, evaluation, view, OutlineSpacing {2});
        m_painter.restore();
        if (!painted)
            return painted.failure();
        m_y += height;
        return Done {};
    }

    // One board's cutting diagram across the page at `scale` device pixels
    // to the inch, under its caption, kept on one page.
    void diagram(const CuttingPlan& plan, qsizetype index, double scale, const QString& caption)
    {
        const QFont captionFont = font(10);
        const QSizeF size = cuttingDiagramSize(plan.boards[index], scale, plan.geometry.unit);
        room(lineSpacing(captionFont) + points(2) + size.height());
        paragraph(caption, captionFont);
        gap(2);
        m_painter.save();
        m_painter.translate(0, m_y);
        m_painter.setFont(font(9));
        paintCuttingDiagram(m_painter, plan, index, scale);
        m_painter.restore();
        m_y += size.height() + points(1);
    }

    void table(const Table& table)
    {
        const QFont plain = font(9);
        const QFont bold = font(9, true);
        const double padding = points(4);
        const qsizetype columns = table.headings.size();

        // Each column as wide as its widest cell; the wrapping column gets
        // what is left, and every column shrinks alike when even that fails.
        QList<double> widths(columns, 0);
        for (qsizetype c = 0; c < columns; ++c) {
            widths[c] = textWidth(table.headings.at(c), bold);
            for (qsizetype r = 0; r < table.rows.size(); ++r) {
                if (!table.spanning.contains(r))
                    widths[c] = std::max(widths[c], textWidth(table.rows.at(r).value(c), bold));
            }
            // A point to spare: wrapping measures a little wider than one line.
            widths[c] += 2 * padding + points(1);
        }
        if (table.wrapColumn >= 0) {
            const double others = std::accumulate(widths.begin(), widths.end(), 0.0) - widths[table.wrapColumn];
            widths[table.wrapColumn] = std::max(width() - others, points(60));
        }
        const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        if (total > width()) {
            for (double& w : widths)
                w *= width() / total;
        }
        const double tableWidth = std::min(total, width());

        std::function<void()> drawHeadings;
        // A row is as high as its tallest cell; one taller than a page (the
        // widths of a species of thousands of strips) goes on line by line
        // over the pages it needs, each page under the headings again.
        const auto drawRow = [&](const QStringList& cells, const QFont& rowFont, bool isHeading, bool spans) {
            const QList<double> cellWidths = spans ? QList<double> {width()} : widths;
            QList<QStringList> lines;
            qsizetype count = 0;
            for (qsizetype c = 0; c < cellWidths.size(); ++c) {
                lines << wrap(cells.value(c), rowFont, cellWidths[c] - 2 * padding);
                count = std::max(count, lines.last().size());
            }
            const double line = lineSpacing(rowFont);
            const double height = line * double(count) + padding;
            const auto breakPage = [&] {
                newPage();
                if (!isHeading)
                    drawHeadings();
                m_painter.setFont(rowFont);
                m_y += padding / 2;
            };
            if (m_y + height > pageHeight() && height <= pageHeight())
                breakPage();
            m_painter.setFont(rowFont);
            m_y += padding / 2;
            for (qsizetype k = 0; k < count; ++k) {
                if (m_y + line > pageHeight())
                    breakPage();
                double x = 0;
                for (qsizetype c = 0; c < cellWidths.size(); ++c) {
                    const bool right = !spans && table.rightAligned.contains(int(c));
                    m_painter.drawText(QRectF(x + padding, m_y, cellWidths[c] - 2 * padding, line),
                                       (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, lines[c].value(k));
                    x += cellWidths[c];
                }
                m_y += line;
            }
            m_y += padding / 2;
            if (isHeading) {
                m_painter.save();
                m_painter.setPen(QPen(Qt::black, points(0.75)));
                m_painter.drawLine(QPointF(0, m_y), QPointF(tableWidth, m_y));
                m_painter.restore();
            }
        };
        drawHeadings = [&] { drawRow(table.headings, bold, true, false); };

        // The headings stay with the first row.
        room(lineSpacing(bold) * 2 + padding * 2);
        drawHeadings();
        for (qsizetype r = 0; r < table.rows.size(); ++r) {
            const bool last = r == table.rows.size() - 1;
            drawRow(table.rows.at(r), last && table.boldLastRow ? bold : plain, false, table.spanning.contains(r));
        }
    }

private:
    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    QSizeF m_area;
    int m_pages = 0;
    int m_page = 1;
    double m_y = 0;
};

QString joined(const ResultTexts& texts, std::size_t from)
{
    return QStringList {texts[from], texts[from + 1], texts[from + 2]}.join(QStringLiteral("     "));
}

// Paints the sheet; `pages` is the page count for the footers, and the
// count painted is put in `painted`.
Result<Done> paintPages(QPagedPaintDevice& device, const ShopSheet& sheet, const SheetContent& content, int pages,
                        int* painted)
{
    QPainter painter;
    if (!painter.begin(&device))
        return Failure {FieldId(), QCoreApplication::translate(
                                       "ShopSheet", "The shop sheet could not be started on this printer or file.")};
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    SheetPainter page(device, painter, pages);
    const ResultTexts& texts = content.evaluation.texts;
    const QFont body = page.font(10);

    page.title(titleOf(sheet), sheet.date.toString(Qt::ISODate));

    // Each picture keeps its heading and its dimensions on its own page.
    page.heading(QCoreApplication::translate("ShopSheet", "Edge-Grain Cutting Board"), 0);
    if (Result<Done> drawn = page.picture(content.evaluation, BoardView::EdgeGrain); !drawn)
        return drawn.failure();
    page.gap(2);
    page.paragraph(joined(texts, 0), body);

    page.heading(QCoreApplication::translate("ShopSheet", "End-Grain Cutting Board"), 0);
    if (Result<Done> drawn = page.picture(content.evaluation, BoardView::EndGrain); !drawn)
        return drawn.failure();
    page.gap(2);
    // The board as it leaves the sander, beside its glued-up figures.
    page.paragraph(joined(texts, 3) + QStringLiteral("     ")
                       + QCoreApplication::translate("ShopSheet", "Finished thickness = %1")
                             .arg(shopText(content.list.finishedThickness, content.list.fractions)),
                   body);

    if (const Evaluation& run = content.evaluation; run.second) {
        page.heading(QCoreApplication::translate("ShopSheet", "Final Board"), 0);
        if (Result<Done> drawn = page.picture(run, BoardView::Final); !drawn)
            return drawn.failure();
        page.gap(2);
        const SecondTexts& second = run.secondGlueUpTexts;
        page.paragraph(QStringList(second.begin(), second.begin() + 3).join(QStringLiteral("     ")), body);
        page.paragraph(QStringList(second.begin() + 3, second.end()).join(QStringLiteral("     ")), body);
    }

    // With the species library: the finished board the weight is of.
    if (content.list.speciesFacts) {
        page.gap(2);
        page.paragraph(finishedBoardLine(content.list) + QStringLiteral("     ") + weightLine(content.list), body);
    }

    page.heading(QCoreApplication::translate("ShopSheet", "Cutting"), page.lineSpacing(body));
    for (std::size_t k = 6; k < texts.size(); ++k)
        page.paragraph(texts[k], body);

    page.heading(QCoreApplication::translate("ShopSheet", "Layers"), page.lineSpacing(body) * 2);
    Table layers;
    layers.headings = {QCoreApplication::translate("ShopSheet", "Layer #"),
                       QCoreApplication::translate("ShopSheet", "Wood Type"),
                       QCoreApplication::translate("ShopSheet", "Width (%1)").arg(unitSuffix(content.list.unit))};
    layers.rightAligned = {0, 2};
    // A long repeated list reads in a few lines, one line a run.
    for (const LayerRun& run : layerRuns(sheet.design.layers)) {
        if (run.single()) {
            layers.rows.append({QString::number(run.first), run.species.front(), run.widths.front()});
        } else {
            layers.spanning.insert(layers.rows.size());
            layers.rows.append({layerRunText(run)});
        }
    }
    page.table(layers);

    page.heading(QCoreApplication::translate("ShopSheet", "Buy List"), page.lineSpacing(body) * 3);
    const LengthUnit unit = content.list.unit;
    const ShopSettings allowed = shopSettingsIn(unit, sheet.settings);
    if (unit == LengthUnit::Millimetres)
        page.paragraph(
            QCoreApplication::translate("ShopSheet", "Stock allows %1 mm on the thickness and %2 mm on the "
                                                     "length; litres include %3 % waste.")
                .arg(shopText(allowed.thicknessAllowance), shopText(allowed.lengthAllowance), toText(allowed.waste)),
            page.font(9));
    else
        page.paragraph(QCoreApplication::translate("ShopSheet", "Stock allows %1 in on the thickness and %2 in on the "
                                                                "length; board feet include %3 % waste.")
                           .arg(shopText(allowed.thicknessAllowance, content.list.fractions),
                                shopText(allowed.lengthAllowance, content.list.fractions), toText(allowed.waste)),
                       page.font(9));
    page.gap(2);
    Table buy;
    buy.headings = buyListHeadings(unit);
    buy.rightAligned = buyListFigureColumns(unit);
    buy.wrapColumn = 2;
    buy.boldLastRow = true;
    for (const CutListRow& row : content.list.rows)
        buy.rows.append(buyListCells(row, content.list.fractions, unit));
    buy.rows.append(buyListTotals(content.list));
    page.table(buy);
    if (const QString unpriced = unpricedLine(content.list); !unpriced.isEmpty())
        page.paragraph(unpriced, page.font(9));

    if (!content.list.checks.isEmpty()) {
        //: the heading of the board's checks (glue lines, thin strips...)
        page.heading(QCoreApplication::translate("ShopSheet", "Checks"), page.lineSpacing(body) * 2);
        Table checks;
        checks.headings = {QCoreApplication::translate("ShopSheet", "Kind"),
                           QCoreApplication::translate("ShopSheet", "Layers"),
                           QCoreApplication::translate("ShopSheet", "Check")};
        checks.wrapColumn = 2;
        for (const BoardCheck& check : content.list.checks)
            checks.rows.append({boardCheckKindText(check.kind), checkLayersText(check), check.text});
        page.table(checks);
    }

    page.heading(QCoreApplication::translate("ShopSheet", "Steps"), page.lineSpacing(body) * 2);
    for (const QString& step : numberedSteps(content.list))
        page.paragraph(step, body);
    if (!content.list.countNote.isEmpty())
        page.paragraph(content.list.countNote, page.font(9));

    if (content.plan || !content.planRefusal.isEmpty()) {
        // The drawings start a page of their own.
        page.newPage();
        page.heading(QCoreApplication::translate("ShopSheet", "Cutting Diagrams"), page.lineSpacing(body) * 2);
        if (content.plan) {
            const CuttingPlan& plan = *content.plan;
            // One scale for every board: the longest across the page, unless
            // the widest would then take more than a third of a page.
            double longest = 0;
            double widest = 0;
            for (const PlannedBoard& board : plan.boards) {
                longest = std::max(longest, rowLength(board.lumber, plan.geometry.unit));
                widest = std::max(widest, rowWidth(board.lumber, plan.geometry.unit));
            }
            const double scale =
                longest > 0 && widest > 0 ? std::min(page.width() / longest, page.pageHeight() / 3 / widest) : 1;
            for (qsizetype b = 0; b < plan.boards.size(); ++b) {
                const PlannedBoard& board = plan.boards[b];
                page.diagram(plan, b, scale,
                             //: %1 the board's number, %2 its name, %3 where it is from, %4 its volume
                             //: ("2.50 board feet" or "5.90 l (0.0059 m³)"), %5 its cost ("cost 12.50") or "no price"
                             QCoreApplication::translate("ShopSheet", "Board %1: %2, %3, %4, %5")
                                 .arg(QString::number(b + 1), boardName(board.lumber, plan.geometry.unit),
                                      boardSource(board.lumber), boardVolumeText(board.boardFeet, plan.geometry.unit),
                                      board.cost ? QCoreApplication::translate("ShopSheet", "cost %1")
                                                       .arg(roundToTwoDecimals(*board.cost))
                                                 : QCoreApplication::translate("ShopSheet", "no price")));
                page.gap(4);
            }
            for (const QString& line : cuttingPlanNotes(plan, sheet.settings))
                page.paragraph(line, body);
        } else {
            page.paragraph(content.planRefusal, body);
        }
    }

    if (!sheet.planLines.isEmpty()) {
        page.heading(QCoreApplication::translate("ShopSheet", "Plan"), page.lineSpacing(body) * 2);
        for (const QString& line : sheet.planLines)
            page.paragraph(line, body);
    }

    page.footer();
    if (painted)
        *painted = page.page();
    if (!painter.end())
        return Failure {FieldId(), QCoreApplication::translate(
                                       "ShopSheet", "The shop sheet could not be finished on this printer or file.")};
    return Done {};
}

// Twice: once into a PDF of the same page to count the pages, then for real
// with "Page N of M" on each.
Result<Done> paintContent(QPagedPaintDevice& device, const ShopSheet& sheet, const SheetContent& content)
{
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter counter(&scratch);
    counter.setResolution(device.logicalDpiY());
    counter.setPageLayout(device.pageLayout());
    int pages = 0;
    if (const Result<Done> counted = paintPages(counter, sheet, content, 0, &pages); !counted)
        return counted.failure();
    return paintPages(device, sheet, content, pages, nullptr);
}

// Letter where inches are the rule, A4 elsewhere.
QPageSize defaultPageSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

} // namespace

Result<SheetContent> sheetContent(const ShopSheet& sheet)
{
    Result<Evaluation> evaluation = evaluate(sheet.design, speciesOffer(sheet.settings));
    if (!evaluation)
        return evaluation.failure();
    Result<CutList> list = cutList(sheet.design, *evaluation, sheet.settings);
    if (!list)
        return list.failure();
    SheetContent content {std::move(evaluation).value(), std::move(list).value(), std::nullopt, QString()};
    if (!sheet.lumber.isEmpty()) {
        const QList<PlanStrip> strips = planStrips(content.evaluation);
        const PlanGeometry geometry = planGeometry(content.evaluation, sheet.settings, sheet.design.unit);
        content.planRefusal = cuttingPlanRefusal(strips, geometry, sheet.lumber);
        if (content.planRefusal.isEmpty()) {
            content.plan = cuttingPlan(strips, geometry, sheet.lumber, sheet.settings);
            content.list = withLumberSteps(std::move(content.list), *content.plan);
        }
    }
    return content;
}

Result<Done> paintShopSheet(QPagedPaintDevice& device, const ShopSheet& sheet)
{
    const Result<SheetContent> content = sheetContent(sheet);
    if (!content)
        return content.failure();
    return paintContent(device, sheet, *content);
}

Result<Done> paintShopSheet(QPagedPaintDevice& device, const ShopSheet& sheet, const SheetContent& content)
{
    return paintContent(device, sheet, content);
}

bool writeShopSheetPdf(const ShopSheet& sheet, const QString& path, QString* errorString)
{
    // A design that does not compute leaves the file system as it was.
    const Result<SheetContent> content = sheetContent(sheet);
    if (!content) {
        if (errorString)
            *errorString = content.failure().cause;
        return false;
    }
    return writeShopSheetPdf(sheet, *content, path, errorString);
}

bool writeShopSheetPdf(const ShopSheet& sheet, const SheetContent& content, const QString& path, QString* errorString)
{
    return saveFileAtomically(
        path,
        [&](QIODevice& device, QString* reason) {
            QPdfWriter writer(&device);
            writer.setResolution(300);
            writer.setPageSize(defaultPageSize());
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            writer.setTitle(titleOf(sheet));
            writer.setCreator(QStringLiteral("Lamellator"));
            const Result<Done> painted = paintContent(writer, sheet, content);
            if (!painted && reason)
                *reason = painted.failure().cause;
            return bool(painted);
        },
        errorString);
}
