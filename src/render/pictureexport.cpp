/*
 * Writes one board picture as JPEG, PNG, SVG or PDF, and maps file names and dialog filters to
 * those formats. Raster formats encode the snapshot, while vector formats repaint the board from
 * an evaluation, made anew in writePicture or given by the caller in writeVectorPicture. Both
 * vector routes refuse an empty size first, then meet in writeVector, where the chosen writer sets
 * up its device and paintVector draws on it.
 */
#include "render/pictureexport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "files/safesave.h"
#include "render/jpegexport.h"

namespace {

// A picture's pixels are shown at 96 to the inch, the screen's measure,
// unless the page would be larger than a PDF reader takes (200 inches).
constexpr double screenDpi = 96;
constexpr double largestPageInches = 200;

QString appName()
{
    return QStringLiteral("Lamellator");
}

// A vector picture of the board at its pixel size, painted from the
// evaluation.
struct VectorPicture
{
    // Held by reference, so the evaluation must outlive the whole save.
    const Evaluation& evaluation;
    BoardView view;
    QSize pixels;
};

// Expects an already started painter and an empty reason: text left in reason would turn a
// finished drawing into a failure. It ends the painter itself, because a destructor could not
// report that ending failed.
bool paintVector(QPainter& painter, const VectorPicture& picture, QString* reason)
{
    if (!painter.isActive()) {
        *reason = QCoreApplication::translate("PictureExport", "The drawing could not be started.");
        return false;
    }
    // The result is kept until the painter has ended, so the device is closed even when painting
    // failed. The painting's own cause then replaces any message about ending.
    const Result<QSizeF> painted = paintBoard(painter, picture.evaluation, picture.view);
    if (!painter.end() && reason->isEmpty())
        *reason = QCoreApplication::translate("PictureExport", "The drawing could not be finished.");
    if (!painted) {
        *reason = painted.failure().cause;
        return false;
    }
    return reason->isEmpty();
}

bool writeSvg(QIODevice& device, const VectorPicture& picture, QString* reason)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(picture.pixels);
    // The view box matches the size, so one drawing unit is one picture pixel.
    generator.setViewBox(QRect(QPoint(0, 0), picture.pixels));
    generator.setResolution(int(screenDpi));
    generator.setTitle(
        picture.view == BoardView::EdgeGrain  ? QCoreApplication::translate("PictureExport", "Edge-grain board")
        : picture.view == BoardView::EndGrain ? QCoreApplication::translate("PictureExport", "End-grain board")
                                              : QCoreApplication::translate("PictureExport", "Final board"));
    generator.setDescription(appName());
    QPainter painter(&generator);
    return paintVector(painter, picture, reason);
}

bool writePdf(QIODevice& device, const VectorPicture& picture, QString* reason)
{
    const QSize pixels = picture.pixels;
    const double side = std::max(pixels.width(), pixels.height());
    // The longer side decides. 9600 pixels need only 48 dpi, so 96 stands and the page is 100
    // inches; 30000 pixels need 150 dpi, which gives exactly 200 inches. Rounding up keeps the
    // page within the limit and makes the later conversion to int lossless.
    const double dpi = std::max(screenDpi, std::ceil(side / largestPageInches));
    QPdfWriter writer(&device);
    writer.setCreator(appName());
    writer.setResolution(int(dpi));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Page sizes are in points, 72 to the inch: 960 pixels at 96 dpi make 720 points. ExactMatch
    // keeps a nearly standard size from being swapped for the standard one.
    writer.setPageSize(QPageSize(QSizeF(pixels.width() / dpi * 72, pixels.height() / dpi * 72), QPageSize::Point,
                                 QString(), QPageSize::ExactMatch));
    // Started only after the page is set up, since later page settings would not apply to the
    // first page.
    QPainter painter(&writer);
    return paintVector(painter, picture, reason);
}

// SVG or PDF, once the picture is known to have pixels.
bool writeVector(const VectorPicture& picture, PictureFormat format, const QString& path, QString* errorString)
{
    return saveFileAtomically(
        path,
        [&](QIODevice& device, QString* reason) {
            // Callers pass only Svg or Pdf here: any value but Svg takes the PDF branch.
            return format == PictureFormat::Svg ? writeSvg(device, picture, reason) : writePdf(device, picture, reason);
        },
        errorString);
}

bool writePng(QIODevice& device, const QImage& image, QString* reason)
{
    QImageWriter writer(&device, "png");
    if (writer.write(image))
        return true;
    *reason = writer.errorString();
    return false;
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const QString& path)
{
    // Only the part after the last dot counts, so "board.final.PNG" gives "png".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return PictureFormat::Jpeg;
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

QStringList pictureFilters()
{
    return {QStringLiteral("JPG (*.jpg)"), QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)"),
            QStringLiteral("PDF (*.pdf)"), QCoreApplication::translate("PictureExport", "All files (*)")};
}

std::optional<PictureFormat> pictureFormatOfFilter(const QString& filter)
{
    const QStringList filters = pictureFilters();
    // Must stay in the order of pictureFilters. "All files" is at index 4, one past this array's
    // end, so it yields nothing, as does an unknown filter with index -1.
    static constexpr PictureFormat formats[] = {PictureFormat::Jpeg, PictureFormat::Png, PictureFormat::Svg,
                                                PictureFormat::Pdf};
    const qsizetype index = filters.indexOf(filter);
    if (index < 0 || index >= qsizetype(std::size(formats)))
        return std::nullopt;
    return formats[index];
}

bool writePicture(const BoardPicture& picture, PictureFormat format, const QString& path, QString* errorString)
{
    // JPEG leaves before the empty check below because writeJpeg makes that check itself.
    if (format == PictureFormat::Jpeg)
        return writeJpeg(picture.snapshot, path, errorString);
    if (refusedAsEmpty(picture.snapshot.size(), path, errorString))
        return false;
    if (format == PictureFormat::Png) {
        return saveFileAtomically(
            path, [&](QIODevice& device, QString* reason) { return writePng(device, picture.snapshot, reason); },
            errorString);
    }
    // Needed for SVG and PDF alone, so a raster export never fails on evaluation.
    const Result<Evaluation> evaluation = evaluate(picture.design, picture.offer);
    if (!evaluation) {
        if (errorString)
            *errorString = cannotWriteMessage(path, evaluation.failure().cause);
        return false;
    }
    return writeVector({*evaluation, picture.view, picture.snapshot.size()}, format, path, errorString);
}

bool writeVectorPicture(const Evaluation& evaluation, BoardView view, PictureFormat format, const QString& path,
                        QString* errorString)
{
    const QSize pixels = boardPictureSize(evaluation, view);
    if (refusedAsEmpty(pixels, path, errorString))
        return false;
    return writeVector({evaluation, view, pixels}, format, path, errorString);
}
