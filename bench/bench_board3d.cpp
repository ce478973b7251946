// What the 3D view costs at 200 layers: a turn of the view (the board drawn
// again at a new angle, as a drag does) in the window's size and in the
// exported picture's, against a fill of the same image as the floor; and
// the faces made anew, as every regeneration does while the window is open,
// for the end-grain board and the final board of a second glue-up. The
// rounds interleave; each prints its median and spread.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "median.h"
#include "model/catalogue.h"
#include "model/evaluation.h"
#include "render/board3d.h"

namespace {

Design board(bool second)
{
    Design design;
    for (int i = 0; i < 200; ++i)
        design.layers.append(Layer {speciesCatalogue().at(i % speciesCount).name, QStringLiteral("1")});
    design.length = QStringLiteral("18");
    design.flipEveryOtherStrip = 1;
    if (second)
        design.second = SecondGlueUp {QStringLiteral("1"), 1, {}};
    return design;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    constexpr int rounds = 31;
    for (const bool second : {false, true}) {
        const Result<Evaluation> evaluation = evaluate(board(second));
        if (!evaluation) {
            std::fprintf(stderr, "%s\n", qPrintable(evaluation.failure().cause));
            return 1;
        }
        std::printf("%s, 200 layers of 1 in\n", second ? "final board of a second glue-up" : "end-grain board");
        const Board3dFaces faces = board3dFaces(*evaluation);
        for (const QSize size : {QSize(700, 480), board3dPictureSize}) {
            QImage image(size, QImage::Format_RGB32);
            int turn = 0;
            const auto timings = interleavedMilliseconds(
                rounds,
                [&] {
                    // Each round a new angle, as a drag gives.
                    QPainter painter(&image);
                    drawBoard3d(painter, size, faces, ViewAngles {-30.0 + 7 * (turn++ % 40), 35}, 1);
                },
                [&] { image.fill(Qt::white); });
            std::printf("  a turn at %dx%d: %s, the fill %s\n", size.width(), size.height(),
                        spreadText(timings[0]).c_str(), spreadText(timings[1]).c_str());
        }
        const auto made =
            interleavedMilliseconds(9, [&] { [[maybe_unused]] const Board3dFaces again = board3dFaces(*evaluation); });
        std::printf("  the faces made for a run: %s\n", spreadText(made[0]).c_str());
    }
    return 0;
}
