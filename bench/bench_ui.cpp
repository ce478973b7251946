// Times the window's layer commands on a long design: building 200 rows with
// the Add button, then inserting before row 1 and deleting row 1, each as a
// click, undoing and redoing the insert from the Edit menu, with the number
// of regenerations each action ran.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

#include "ui/mainwindow.h"

namespace {

struct Timing
{
    double milliseconds = 0;
    int regenerations = 0;
};

template <typename Action>
Timing timed(MainWindow& window, Action action)
{
    const int before = window.regenerationcount();
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents(); // deferred deletions and repaints belong to the action
    Timing timing;
    timing.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    timing.regenerations = window.regenerationcount() - before;
    return timing;
}

void click(MainWindow& window, const char* name)
{
    window.findChild<QPushButton*>(QLatin1String(name))->click();
}

void trigger(MainWindow& window, const char* name)
{
    window.findChild<QAction*>(QLatin1String(name))->trigger();
}

void report(const char* what, const Timing& timing)
{
    std::printf("%-34s %9.2f ms  %d regeneration(s)\n", what, timing.milliseconds, timing.regenerations);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the user's recent files stay as they are
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();

    Timing first;
    Timing build;
    double slowest = 0;
    for (int k = 1; k <= 200; ++k) {
        const Timing one = timed(window, [&] { click(window, "addlayercmd"); });
        if (k == 1)
            first = one;
        if (k == 200)
            report("Add, row 200", one);
        slowest = std::max(slowest, one.milliseconds);
        build.milliseconds += one.milliseconds;
        build.regenerations += one.regenerations;
    }
    report("Add, row 1", first);
    std::printf("%-34s %9.2f ms  (slowest %.2f ms)\n", "Add, mean over 200 rows", build.milliseconds / 200, slowest);
    std::printf("%-34s %9.2f ms  %d regeneration(s)\n", "Building 200 rows", build.milliseconds, build.regenerations);

    report("Insert before row 1 of 200", timed(window, [&] { click(window, "insertbutton(1)"); }));
    report("Undo the insert (back to 200)", timed(window, [&] { trigger(window, "undo"); }));
    report("Redo the insert (201 rows)", timed(window, [&] { trigger(window, "redo"); }));
    report("Delete row 1 of 201", timed(window, [&] { click(window, "removebutton(1)"); }));
    report("Remove Last Layer of 200", timed(window, [&] { click(window, "removelayercmd"); }));
    report("Regenerate 199 rows (big button)", timed(window, [&] { click(window, "generatecmd2"); }));
    return 0;
}
