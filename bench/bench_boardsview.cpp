// What the modern window's boards view costs to paint: its whole viewport
// (1280 x 800) shown fitted, at the viewing scale's size and zoomed in eight
// times in the middle of the boards, for the largest drawable board and for
// 32767 thin layers; against a fill of an image of the viewport's size. The
// cost should follow the viewport, not the zoom. The rounds of every case
// interleave; each prints its median and spread.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "benchboards.h"
#include "model/evaluation.h"
#include "ui/modern/boardsview.h"

namespace {

struct Case
{
    const char* name;
    std::function<void()> setUp; // the zoom and place, before each round
    std::function<void()> work;
    std::vector<double> times;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<std::pair<const char*, Design>> designs = {
        {"largest drawable board (200 layers, scale 1000, 137.5 in)", benchBoard(200, 1000, "137.5", "1")},
        {"32767 layers of 0.02 in", benchBoard(32767, 300, "20", "0.02")},
    };
    constexpr int rounds = 31;
    for (const auto& [title, design] : designs) {
        const Result<Evaluation> evaluation = evaluate(design);
        if (!evaluation) {
            std::fprintf(stderr, "%s: %s\n", title, qPrintable(evaluation.failure().cause));
            return 1;
        }
        BoardsView view;
        view.resize(1280, 800);
        view.show();
        QApplication::processEvents();
        view.setBoards(std::make_shared<const Evaluation>(*evaluation));
        QImage target(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&view, &target] { view.viewport()->render(&target); };
        const auto middle = [&view] {
            view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
        };
        std::vector<Case> cases;
        cases.push_back({"fitted", [&view] { view.fit(); }, paint, {}});
        cases.push_back({"viewing scale's size",
                         [&view, middle] {
                             view.actualSize();
                             middle();
                         },
                         paint,
                         {}});
        cases.push_back({"zoomed 8 x, middle",
                         [&view, middle] {
                             view.actualSize();
                             view.zoomBy(8);
                             middle();
                         },
                         paint,
                         {}});
        cases.push_back({"fill of the same image (reference)", [] {}, [&target] { target.fill(Qt::white); }, {}});
        for (int round = 0; round < rounds; ++round) {
            for (Case& each : cases) {
                each.setUp();
                QElapsedTimer timer;
                timer.start();
                each.work();
                each.times.push_back(timer.nsecsElapsed() / 1e6);
            }
        }
        std::printf("%s, a viewport of %d x %d\n", title, target.width(), target.height());
        for (Case& each : cases) {
            std::sort(each.times.begin(), each.times.end());
            std::printf("  %-36s median %8.2f ms  (%.2f to %.2f)\n", each.name, each.times[each.times.size() / 2],
                        each.times.front(), each.times.back());
        }
    }
    return 0;
}
