// How long the Cut List window holds the GUI thread when it shows a lumber
// plan: a refresh of the window for a design of 60 layers with no lumber
// list against the same refresh with a list of 20 rows (whose plan then runs
// beside the window), and the time until that plan is on screen. Rounds in
// turn; prints the median and the spread.

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QEventLoop>
#include <QStandardPaths>

#include <cstdio>

#include "benchlumber.h"
#include "median.h"
#include "ui/mainwindow.h"
#include "ui/document/designdocument.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/lumberplanview.h"
#include "ui/shop/shopcontroller.h"

namespace {

// Widths as people choose them: eighths from 1/2 to 2 in, three species.
Design benchDesign(int layers)
{
    QRandomGenerator random(static_cast<quint32>(layers));
    Design design;
    for (int i = 0; i < layers; ++i)
        design.layers.append(Layer {benchSpecies(i), QString::number(0.5 + random.bounded(13) / 8.0)});
    return design;
}

double millisecondsOf(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the user's settings and lumber stay as they are

    MainWindow window;
    window.document().setDesign(benchDesign(60));
    if (!window.document().regenerate()) {
        std::fprintf(stderr, "the design does not compute\n");
        return 1;
    }
    ShopController& shop = window.shop();
    const LumberList lumber = benchLumber(20);
    bool withLumber = false;
    shop.setLumberSource([&] { return withLumber ? lumber : LumberList(); });
    shop.showCutListWindow();
    LumberPlanView* view = shop.cutListWindow()->lumberPlan();
    QCoreApplication::processEvents();

    constexpr int rounds = 7;
    Timings without;
    Timings with;
    Timings shown;
    for (int round = 0; round < rounds; ++round) {
        withLumber = false;
        QElapsedTimer timer;
        timer.start();
        shop.refreshCutList();
        without.milliseconds.push_back(millisecondsOf(timer));

        withLumber = true;
        QEventLoop shownLoop;
        const QMetaObject::Connection done =
            QObject::connect(view, &LumberPlanView::planShown, &shownLoop, &QEventLoop::quit);
        timer.start();
        shop.refreshCutList();
        with.milliseconds.push_back(millisecondsOf(timer));
        // The rest is the worker's; the GUI thread only waits for its result here.
        if (view->planning())
            shownLoop.exec();
        shown.milliseconds.push_back(millisecondsOf(timer));
        QObject::disconnect(done);
    }
    std::printf("Cut List refresh, 60 layers, median (fastest to slowest) of %d rounds in turn\n", rounds);
    std::printf("  GUI thread held, no lumber list:  %s\n", spreadText(without).c_str());
    std::printf("  GUI thread held, 20 lumber rows:  %s\n", spreadText(with).c_str());
    std::printf("  until the plan is on screen:      %s (%s)\n", spreadText(shown).c_str(),
                view->shownPlan() && view->shownPlan()->optimal ? "proven optimal" : "best found");
    return 0;
}
