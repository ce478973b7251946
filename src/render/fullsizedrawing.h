#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

#include "model/evaluation.h"
#include "model/result.h"
#include "render/vectorboards.h"

class QPagedPaintDevice;

// A drawing of the boards at their real size, in inches, spread over as many
// pages as each board needs. Neighbouring pages show the same strip of the
// drawing along their shared edge, with crosses in it to lay one page on the
// other; every page says which it is, and the first carries a line of known
// length to check the printer's scale.

// How much of the drawing two neighbouring pages both show, in inches.
inline constexpr double drawingOverlap = 0.5;
// The band at the foot of every page that holds its label, in inches.
inline constexpr double drawingLabelBand = 0.35;
// The smallest printable area a drawing is laid out on, in inches: the
// ruler check must fit across the first page.
inline constexpr double smallestDrawingPageWidth = 4.5;
inline constexpr double smallestDrawingPageHeight = 3;
// More pages or pieces than these make no drawing anyone would print.
inline constexpr int maxDrawingPages = 1000;
inline constexpr double maxDrawingPieces = 1000000;

// The ruler check's length and the words under it.
inline constexpr double rulerMillimetres = 100;
// (translated where drawn; rulerCheckText as written)
inline constexpr const char* rulerCheckSource =
    QT_TRANSLATE_NOOP("FullSizeDrawing", "This line is 100 mm long: check the printer's scale.");
inline const QString rulerCheckText = QString::fromLatin1(rulerCheckSource);

// One board's part of the drawing, in inches from the top-left corner of
// its first page's printable area.
struct BoardDrawing
{
    BoardView view = BoardView::EdgeGrain;
    QString name;       // its heading and its pages' label
    QPointF origin;     // the board's top-left corner
    QSizeF board;       // its length across and its width down
    QString lengthText; // the dimension figures
    QString widthText;
    bool ruler = false; // carries the ruler check above the board
    QSizeF extent;      // everything drawn, from (0, 0)
    int rows = 1;       // pages down and across
    int columns = 1;
    int firstPage = 1; // counted from 1 over the whole drawing
};

// Where everything goes for pages of one printable size.
struct DrawingLayout
{
    QSizeF window;                    // the part of the drawing one page shows: the printable area less the label band
    std::vector<BoardDrawing> boards; // the panel, the end-grain board, the final board when there is one
    int pages = 0;
};

// The layout for pages whose printable area is that many inches. Fails
// when the area is smaller than the smallest, when the design has no board
// of any size, and when the drawing would take more than maxDrawingPages
// pages or maxDrawingPieces pieces.
Result<DrawingLayout> fullSizeLayout(const Evaluation& evaluation, QSizeF printableInches);

// The text at the foot of a page.
QString drawingPageLabel(const BoardDrawing& board, int row, int column, int pages);

// Paints the whole drawing on a paged device (a printer or a PDF writer) at
// its real size, one page after another in the order of the layout's
// boards, each board row by row. Fails before anything is painted when the
// layout fails, and when the device cannot be painted on.
Result<Done> paintFullSizeDrawing(QPagedPaintDevice& device, const Evaluation& evaluation);

// Letter where inches are the rule, A4 elsewhere.
QPageSize defaultDrawingPageSize();
// The margins of the drawing's PDF on every side, in millimetres.
inline constexpr double drawingPdfMargin = 10;

// The page of the drawing's PDF: portrait, with those margins.
QPageLayout drawingPdfPage(const QPageSize& pageSize);
// The layout on the printable area of such a page.
Result<DrawingLayout> fullSizeLayout(const Evaluation& evaluation, const QPageLayout& page);

// The drawing as a PDF of pages of that size, written whole or not at all.
// False with a sentence in errorString when the layout fails (its cause)
// or the file cannot be written ("Cannot write file PATH: CAUSE.").
bool writeFullSizeDrawingPdf(const Evaluation& evaluation, const QPageSize& pageSize, const QString& title,
                             const QString& path, QString* errorString);
