#include "render/pictureexport.h"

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
constexpr double screendpi = 96;
constexpr double largestpageinches = 200;

QString appname()
{
    return QStringLiteral("Lamellator");
}

// A vector picture of the board at its pixel size, painted from the
// evaluation.
struct VectorPicture
{
    const Evaluation& evaluation;
    BoardView view;
    QSize pixels;
};

bool paintvector(QPainter& painter, const VectorPicture& picture, QString* reason)
{
    if (!painter.isActive()) {
        *reason = QStringLiteral("The drawing could not be started.");
        return false;
    }
    const Result<QSizeF> painted = paintboard(painter, picture.evaluation, picture.view);
    if (!painter.end() && reason->isEmpty())
        *reason = QStringLiteral("The drawing could not be finished.");
    if (!painted) {
        *reason = painted.failure().cause;
        return false;
    }
    return reason->isEmpty();
}

bool writesvg(QIODevice& device, const VectorPicture& picture, QString* reason)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(picture.pixels);
    generator.setViewBox(QRect(QPoint(0, 0), picture.pixels));
    generator.setResolution(int(screendpi));
    generator.setTitle(picture.view == BoardView::EdgeGrain  ? QStringLiteral("Edge-grain board")
                       : picture.view == BoardView::EndGrain ? QStringLiteral("End-grain board")
                                                             : QStringLiteral("Final board"));
    generator.setDescription(appname());
    QPainter painter(&generator);
    return paintvector(painter, picture, reason);
}

bool writepdf(QIODevice& device, const VectorPicture& picture, QString* reason)
{
    const QSize pixels = picture.pixels;
    const double side = std::max(pixels.width(), pixels.height());
    const double dpi = std::max(screendpi, std::ceil(side / largestpageinches));
    QPdfWriter writer(&device);
    writer.setCreator(appname());
    writer.setResolution(int(dpi));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QSizeF(pixels.width() / dpi * 72, pixels.height() / dpi * 72), QPageSize::Point,
                                 QString(), QPageSize::ExactMatch));
    QPainter painter(&writer);
    return paintvector(painter, picture, reason);
}

// SVG or PDF, once the picture is known to have pixels.
bool writevector(const VectorPicture& picture, PictureFormat format, const QString& path, QString* errorString)
{
    return savefileatomically(
        path,
        [&](QIODevice& device, QString* reason) {
            return format == PictureFormat::Svg ? writesvg(device, picture, reason)
                                                : writepdf(device, picture, reason);
        },
        errorString);
}

bool writepng(QIODevice& device, const QImage& image, QString* reason)
{
    QImageWriter writer(&device, "png");
    if (writer.write(image))
        return true;
    *reason = writer.errorString();
    return false;
}

} // namespace

std::optional<PictureFormat> pictureformatof(const QString& path)
{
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

QStringList picturefilters()
{
    return {QStringLiteral("JPG (*.jpg)"), QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)"),
            QStringLiteral("PDF (*.pdf)"), QStringLiteral("All files (*)")};
}

std::optional<PictureFormat> pictureformatoffilter(const QString& filter)
{
    const QStringList filters = picturefilters();
    static constexpr PictureFormat formats[] = {PictureFormat::Jpeg, PictureFormat::Png, PictureFormat::Svg,
                                                PictureFormat::Pdf};
    const qsizetype index = filters.indexOf(filter);
    if (index < 0 || index >= qsizetype(std::size(formats)))
        return std::nullopt;
    return formats[index];
}

bool writepicture(const BoardPicture& picture, PictureFormat format, const QString& path, QString* errorString)
{
    if (format == PictureFormat::Jpeg)
        return writejpeg(picture.snapshot, path, errorString);
    if (refusedAsEmpty(picture.snapshot.size(), path, errorString))
        return false;
    if (format == PictureFormat::Png) {
        return savefileatomically(
            path, [&](QIODevice& device, QString* reason) { return writepng(device, picture.snapshot, reason); },
            errorString);
    }
    const Result<Evaluation> evaluation = evaluate(picture.design);
    if (!evaluation) {
        if (errorString)
            *errorString = cannotwritemessage(path, evaluation.failure().cause);
        return false;
    }
    return writevector({*evaluation, picture.view, picture.snapshot.size()}, format, path, errorString);
}

bool writevectorpicture(const Evaluation& evaluation, BoardView view, PictureFormat format, const QString& path,
                        QString* errorString)
{
    const QSize pixels = boardpicturesize(evaluation, view);
    if (refusedAsEmpty(pixels, path, errorString))
        return false;
    return writevector({evaluation, view, pixels}, format, path, errorString);
}
