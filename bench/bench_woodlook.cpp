// What the wood look costs beside the flat boxes: the whole edge-grain,
// end-grain and final pictures of a 200-layer board at scale 300, and one
// window's worth of each as the window paints it, flat and in wood, the
// rounds interleaved. The wood look shades the flat rows as they are drawn,
// so both write one image of the same size, each pixel once. The end grain's strip
// texture is kept from one paint to the next, as the window paints the same
// board again and again; the first paint of a changed board ("cold", three
// boards of one changed layer in turn) makes the changed layer's texture
// and takes the others' over. A view's name ("end grain")
// as the argument measures that view alone.
#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <vector>

#include "median.h"
#include "model/catalogue.h"
#include "model/evaluation.h"
#include "render/woodlook.h"

namespace {

Design board(int layers, int scale, const char* length, const char* width)
{
    Design design;
    for (int i = 0; i < layers; ++i)
        design.layers.append(Layer {speciesCatalogue().at(i % speciesCount).name, QString::fromLatin1(width)});
    design.viewScale = scale;
    design.length = QString::fromLatin1(length);
    design.flipEveryOtherStrip = 1;
    design.showLeftoverStrip = 1;
    design.second = SecondGlueUp {QStringLiteral("1"), 1, {}};
    return design;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Result<Evaluation> evaluation = evaluate(board(200, 300, "18", "1"));
    if (!evaluation) {
        std::fprintf(stderr, "%s\n", qPrintable(evaluation.failure().cause));
        return 1;
    }
    constexpr int rounds = 31;
    const QSize screen(822, 700); // the window's client area at its start size
    std::printf("200 layers of 1 in, 18 in long, scale 300, flipped strips\n");
    struct View
    {
        const char* name;
        BoardView view;
    };
    for (const View& each : {View {"edge grain", BoardView::EdgeGrain}, View {"end grain", BoardView::EndGrain},
                             View {"final board", BoardView::Final}}) {
        // A view's name as the argument measures that view alone.
        if (argc > 1 && QLatin1String(argv[1]) != QLatin1String(each.name))
            continue;
        const QSize pixels = boardPicturePixels(*evaluation, each.view);
        for (const bool whole : {true, false}) {
            const QRect region =
                whole ? QRect(QPoint(0, 0), pixels) : QRect(QPoint(0, 0), screen) & QRect(QPoint(0, 0), pixels);
            auto draw = [&](BoardLook look) {
                return [&, look] {
                    if (drawBoardRegion(*evaluation, each.view, region, 1, look).isNull())
                        std::fprintf(stderr, "no image\n");
                };
            };
            const auto timings = interleavedMilliseconds(rounds, draw(BoardLook::Flat), draw(BoardLook::Wood),
                                                         draw(BoardLook::OiledWood));
            std::printf("  %s, %s %dx%d: flat %s, wood %s, oiled %s: wood %.2f times the flat\n", each.name,
                        whole ? "whole picture" : "window region", region.width(), region.height(),
                        spreadText(timings[0]).c_str(), spreadText(timings[1]).c_str(), spreadText(timings[2]).c_str(),
                        timings[1].median() / timings[0].median());
        }
    }
    // Cold: each round a board whose texture is not kept.
    if (argc > 1 && QLatin1String(argv[1]) != QLatin1String("end grain"))
        return 0;
    std::vector<Evaluation> boards;
    for (int k = 0; k < 3; ++k) {
        Design design = board(200, 300, "18", "1");
        design.layers[0].woodType = speciesCatalogue().at(k).name;
        boards.push_back(*evaluate(design));
    }
    for (const bool whole : {true, false}) {
        int next = 0;
        auto draw = [&](BoardLook look) {
            return [&, look] {
                const Evaluation& run = boards[std::size_t(next)];
                const QSize pixels = boardPicturePixels(run, BoardView::EndGrain);
                const QRect region =
                    whole ? QRect(QPoint(0, 0), pixels) : QRect(QPoint(0, 0), screen) & QRect(QPoint(0, 0), pixels);
                if (drawBoardRegion(run, BoardView::EndGrain, region, 1, look).isNull())
                    std::fprintf(stderr, "no image\n");
                if (look != BoardLook::Flat)
                    next = (next + 1) % 3;
            };
        };
        const auto timings = interleavedMilliseconds(rounds, draw(BoardLook::Flat), draw(BoardLook::Wood));
        std::printf("  end grain, %s, cold: flat %s, wood %s: wood %.2f times the flat\n",
                    whole ? "whole picture" : "window region", spreadText(timings[0]).c_str(),
                    spreadText(timings[1]).c_str(), timings[1].median() / timings[0].median());
    }
    return 0;
}
