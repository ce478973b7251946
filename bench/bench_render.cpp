// How long a regeneration takes next to the least any picture of its size
// costs (allocating and filling the same pixels), how long a large picture
// takes to write as JPEG, and the peak memory of the process.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "median.h"
#include "model/catalogue.h"
#include "render/jpegexport.h"
#include "render/regenerate.h"

namespace {

constexpr int rounds = 7;

Design board(int layers)
{
    Design design;
    for (int i = 0; i < layers; ++i)
        design.layers.append(Layer {speciescatalogue().at(i % speciescount).name, QStringLiteral("1")});
    return design;
}


// At a device pixel ratio of 2 the pictures have four times the pixels, and
// the floor is filling those.
void compare(const char* name, const Design& design, double ratio = 1)
{
    const Result<Regeneration> probe = regenerate(design, BoardPlacement {}, ratio);
    if (!probe) {
        std::printf("%s: fails: %s\n", name, qPrintable(probe.failure().cause));
        return;
    }
    const QSize edge = probe->edgegrain.size();
    const QSize end = probe->endgrain.size();
    const double megapixels = (qint64(edge.width()) * edge.height() + qint64(end.width()) * end.height()) / 1e6;

    const double run = medianmilliseconds(rounds, [&] {
        const Result<Regeneration> result = regenerate(design, BoardPlacement {}, ratio);
        if (!result)
            std::abort();
    });
    // A run hands out fresh pictures, so the floor is allocating and filling them.
    const double fresh = medianmilliseconds(rounds, [&] {
        QImage a(edge, QImage::Format_RGB32);
        QImage b(end, QImage::Format_RGB32);
        a.fill(BoardCanvas::facecolour);
        b.fill(BoardCanvas::facecolour);
    });
    QImage a(edge, QImage::Format_RGB32);
    QImage b(end, QImage::Format_RGB32);
    const double warm = medianmilliseconds(rounds, [&] {
        a.fill(BoardCanvas::facecolour);
        b.fill(BoardCanvas::facecolour);
    });
    std::printf("%s\n  canvases %dx%d and %dx%d pixels (%.1f megapixels), %.0f strips\n", name, edge.width(),
                edge.height(), end.width(), end.height(), megapixels, probe->evaluation.figures.strips);
    std::printf("  regenerate %.2f ms; allocate+fill %.2f ms (ratio %.2f); fill alone %.2f ms (ratio %.2f)\n", run,
                fresh, run / fresh, warm, run / warm);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // for the image plug-ins

    Design scale1000 = board(200);
    scale1000.viewscale = 1000;
    compare("200 layers at scale 1000, default settings", scale1000);
    scale1000.flipcheck = 1;
    scale1000.showstrip = 1;
    compare("the same, flipped, leftover shown", scale1000);

    Design strips = board(200);
    strips.viewscale = 20;
    strips.length = QStringLiteral("20");
    strips.kerf = QStringLiteral("0");
    strips.ripthickness = QStringLiteral("0.001");
    compare("200 layers, 20,000 strips at scale 20", strips);
    strips.flipcheck = 1;
    compare("the same, flipped", strips);

    // A 50-megapixel picture: 3751 x 13338 pixels.
    Design large = board(200);
    large.viewscale = 1000;
    large.length = QStringLiteral("56.25");
    const Result<Regeneration> run = regenerate(large);
    QTemporaryDir dir;
    if (!run || !dir.isValid()) {
        std::printf("no large picture\n");
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("large.jpg"));
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!writejpeg(run->edgegrain, path, &error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    std::printf("JPEG of %dx%d pixels (%.1f megapixels): %.0f ms, %.1f MB\n", run->edgegrain.width(),
                run->edgegrain.height(), run->edgegrain.width() * double(run->edgegrain.height()) / 1e6,
                timer.nsecsElapsed() / 1e6, QFileInfo(path).size() / 1e6);

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.0f MB\n", usage.ru_maxrss / 1024.0);

    // Last, as they hold four times the pixels: a screen of device pixel
    // ratio 2. 20,000 strips are too wide for twice the pixels; 10,000 are not.
    scale1000.flipcheck = 0;
    scale1000.showstrip = 0;
    compare("200 layers at scale 1000, device pixel ratio 2", scale1000, 2);
    strips.flipcheck = 0;
    strips.length = QStringLiteral("10");
    compare("200 layers, 10,000 strips at scale 20, device pixel ratio 2", strips, 2);
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory with those %.0f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
