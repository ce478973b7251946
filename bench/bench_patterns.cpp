// How long the end-grain picture of a board with slid and turned strips
// takes next to the plain board of the same pixels: the slid board is drawn
// strip by strip from its pieces, the plain one by copying its two column
// kinds. Both boards have the same canvas (the slid one trimmed to the
// plain one's width) and nearly the same layers; rounds interleaved, median
// and spread.

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "median.h"
#include "model/catalogue.h"
#include "model/evaluation.h"
#include "render/boards.h"
#include "render/regenerate.h"

namespace {

constexpr int rounds = 15;

// `layers` of 1 in at scale 1000: 14 strips of 1.5 in.
Design board(int layers)
{
    Design design;
    design.viewScale = 1000;
    for (int i = 0; i < layers; ++i)
        design.layers.append(Layer {speciesCatalogue().at(i % speciesCount).name, QStringLiteral("1")});
    return design;
}

Evaluation evaluated(const Design& design)
{
    const Result<Evaluation> run = evaluate(design);
    if (!run)
        std::abort();
    return *run;
}

void regenerateOnce(const Design& design)
{
    if (!regenerate(design))
        std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const int layers : {20, 200}) {
        // The plain board is one inch narrower: a slide of 1 trims the
        // slid boards to its width.
        const Design plain = board(layers - 1);
        Design brick = board(layers);
        brick.slide = {SlideKind::Brick, QStringLiteral("1")};
        brick.turnedStrips = {3, 4, 9};
        Design step = board(layers);
        step.slide = {SlideKind::Step, QStringLiteral("0.0769230769230769")}; // 13 steps make 1
        step.flipEveryOtherStrip = 1;
        const Evaluation plainrun = evaluated(plain);
        const Evaluation brickrun = evaluated(brick);
        const Evaluation steprun = evaluated(step);
        if (plainrun.endGrainSize != brickrun.endGrainSize)
            std::printf("the canvases differ: %g x %g against %g x %g\n", plainrun.endGrainSize.width(),
                        plainrun.endGrainSize.height(), brickrun.endGrainSize.width(), brickrun.endGrainSize.height());

        BoardCanvas a, b, c;
        const auto [endplain, endbrick, endstep] = interleavedMilliseconds(
            rounds, [&] { drawEndGrain(plainrun, 0, a); }, [&] { drawEndGrain(brickrun, 0, b); },
            [&] { drawEndGrain(steprun, 0, c); });
        const QSize pixels = a.pixelSize();
        std::printf("end-grain picture, %d layers (%d x %d pixels):\n", layers, pixels.width(), pixels.height());
        std::printf("  plain %s\n  brick, turned %s: %.2f times\n  step, flipped %s: %.2f times\n",
                    spreadText(endplain, 3).c_str(), spreadText(endbrick, 3).c_str(),
                    endbrick.median() / endplain.median(), spreadText(endstep, 3).c_str(),
                    endstep.median() / endplain.median());

        const auto [wholePlain, wholeBrick, wholeStep] = interleavedMilliseconds(
            rounds, [&] { regenerateOnce(plain); }, [&] { regenerateOnce(brick); }, [&] { regenerateOnce(step); });
        std::printf("regenerate, both pictures:\n");
        std::printf("  plain %s\n  brick, turned %s: %.2f times\n  step, flipped %s: %.2f times\n",
                    spreadText(wholePlain, 3).c_str(), spreadText(wholeBrick, 3).c_str(),
                    wholeBrick.median() / wholePlain.median(), spreadText(wholeStep, 3).c_str(),
                    wholeStep.median() / wholePlain.median());
    }
    return 0;
}
