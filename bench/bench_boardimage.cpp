// What the window's pictures cost to paint: one screen of a board's picture
// drawn on its own (as Image1 and Image2 paint what a scroll or a change
// exposes), at the top-left corner, the middle and the far corner of the
// largest drawable board and of 32767 thin layers, at device pixel ratios 1
// and 2; against a fill of an image of the same size. The rounds of the
// drawing and the fill interleave; each prints its median and spread.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchboards.h"
#include "model/evaluation.h"
#include "render/boardcanvas.h"
#include "render/boards.h"

namespace {

// With the leftover strip shown, as the window draws it.
Design board(int layers, int scale, const char* length, const char* width)
{
    Design design = benchBoard(layers, scale, length, width);
    design.showLeftoverStrip = 1;
    return design;
}

struct Spread
{
    double median = 0;
    double low = 0;
    double high = 0;
};

Spread spreadOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

template <typename Work>
double milliseconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    struct Case
    {
        const char* name;
        Design design;
    };
    const std::vector<Case> cases = {
        {"largest drawable board (200 layers, scale 1000, 137.5 in)", board(200, 1000, "137.5", "1")},
        {"32767 layers of 0.02 in", board(32767, 300, "20", "0.02")},
    };
    // The client area of the window at its start size.
    const QSize screen(822, 700);
    constexpr int rounds = 41;
    for (const Case& run : cases) {
        const Result<Evaluation> evaluation = evaluate(run.design);
        if (!evaluation) {
            std::fprintf(stderr, "%s: %s\n", run.name, qPrintable(evaluation.failure().cause));
            return 1;
        }
        std::printf("%s\n", run.name);
        for (const double ratio : {1.0, 2.0}) {
            for (const bool edge : {true, false}) {
                const QSize picture = canvasPixels(edge ? evaluation->edgeGrainSize : evaluation->endGrainSize, ratio);
                const QSize size = screen * ratio;
                const QPoint places[] = {
                    QPoint(0, 0), QPoint((picture.width() - size.width()) / 2, (picture.height() - size.height()) / 2),
                    QPoint(picture.width() - size.width(), picture.height() - size.height())};
                for (const QPoint& place : places) {
                    const QRect region(place, size);
                    std::vector<double> drawn;
                    std::vector<double> filled;
                    for (int round = 0; round < rounds; ++round) {
                        drawn.push_back(milliseconds([&] {
                            const QImage image = edge ? drawEdgeGrainRegion(*evaluation, region, ratio)
                                                      : drawEndGrainRegion(*evaluation, region, ratio);
                            if (image.isNull())
                                std::fprintf(stderr, "no image\n");
                        }));
                        filled.push_back(milliseconds([&] {
                            QImage image(size, QImage::Format_RGB32);
                            image.fill(BoardCanvas::faceColour);
                        }));
                    }
                    const Spread draw = spreadOf(drawn);
                    const Spread fill = spreadOf(filled);
                    std::printf("  %s at ratio %.0f, %dx%d at (%d, %d): %.3f ms (%.3f to %.3f), fill %.3f ms "
                                "(%.3f to %.3f), %.1f times the fill\n",
                                edge ? "edge grain" : "end grain", ratio, size.width(), size.height(), place.x(),
                                place.y(), draw.median, draw.low, draw.high, fill.median, fill.low, fill.high,
                                draw.median / fill.median);
                }
            }
        }
    }
    return 0;
}
