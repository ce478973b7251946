// Times the boards fitted to the window against the window's own scale, at
// 200 layers: a regeneration with fitting off and on (the fitted one also
// finds the scale that fits), and one step of a resize that changes the
// fitted scale, from the new size to the new pictures' run; each with the
// regenerations it ran. The rounds run in turn, so the machine's load falls
// on all of them alike.
#include <QAction>
#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

#include "files/settingsstore.h"
#include "median.h"
#include "ui/document/designdocument.h"
#include "ui/mainwindow.h"

namespace {

// 200 layers of three species in turn, 0.5 in each: a panel 100 in wide and
// 20 in long, whose height decides the fitted scale.
Design longDesign()
{
    Design design;
    const QStringList species {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Cherry")};
    for (int k = 0; k < 200; ++k)
        design.layers.append(Layer {species.at(k % 3), QStringLiteral("0.5")});
    return design;
}

void showAt(MainWindow& window, QSize client)
{
    window.show();
    const int menu = window.height() - window.centralWidget()->height();
    window.resize(client.width(), client.height() + menu);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the user's settings stay as they are
    SettingsStore::remove(QStringLiteral("view/fitboards"));

    const QSize client(1200, 860);
    MainWindow plain;
    MainWindow fitted;
    for (MainWindow* window : {&plain, &fitted}) {
        showAt(*window, client);
        window->document().setDesign(longDesign());
        window->document().regenerate();
    }
    fitted.findChild<QAction*>(QStringLiteral("fitboards"))->trigger();
    QCoreApplication::processEvents();
    // Both draw at the fitted scale, so the two regenerations differ only by
    // the finding of it.
    const int scale = int(fitted.document().lastRegeneration()->evaluation.scale);
    Design same = longDesign();
    same.viewScale = scale;
    plain.document().setDesign(same);
    plain.document().regenerate();

    const int menu = fitted.height() - fitted.centralWidget()->height();
    const int runsBefore = fitted.document().regenerationCount();
    int steps = 0;
    constexpr int rounds = 200;
    const auto timings = interleavedMilliseconds(
        rounds, [&] { plain.document().regenerate(); }, [&] { fitted.document().regenerate(); },
        [&] {
            // Each step 30 pixels taller or shorter than the last: a new scale.
            ++steps;
            fitted.resize(client.width(), client.height() + menu + (steps % 2) * 30);
            QCoreApplication::processEvents(); // the resize, which starts the timer
            QCoreApplication::processEvents(); // the timer's run
        });
    const int runs = fitted.document().regenerationCount() - runsBefore - rounds;

    std::printf("200 layers of 0.5 in, 20 in long, client %d x %d, scale %d, %d rounds (median, fastest to slowest)\n",
                client.width(), client.height(), scale, rounds);
    std::printf("%-44s %s\n", "Regeneration, the window's own scale", spreadText(timings[0]).c_str());
    std::printf("%-44s %s\n", "Regeneration, fitted to the window", spreadText(timings[1]).c_str());
    std::printf("%-44s %s  %d regeneration(s) in %d steps\n", "Resize step, fitted: new size to new run",
                spreadText(timings[2]).c_str(), runs, steps);
    SettingsStore::remove(QStringLiteral("view/fitboards"));
    return 0;
}
