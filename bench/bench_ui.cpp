// Times the window on long designs. Opening files of 200, 2000 and 32767
// layers in the window, with the process's resident memory; the layer
// commands, a drop and Undo at 32767 layers; then building 200 rows with the
// Add button, inserting before row 1 and deleting row 1, each as a click,
// undoing and redoing the insert from the Edit menu, and Enter in a width box
// until the new picture is on screen; each with the number of regenerations
// it ran.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "files/designfile.h"
#include "procstatus.h"
#include "ui/document/designdocument.h"
#include "ui/document/documentcontroller.h"
#include "ui/mainwindow.h"
#include "ui/widgets/twips.h"

namespace {

struct Timing
{
    double milliseconds = 0;
    int regenerations = 0;
};

template <typename Action>
Timing timed(MainWindow& window, Action action)
{
    const int before = window.document().regenerationCount();
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents(); // deferred deletions and repaints belong to the action
    Timing timing;
    timing.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    timing.regenerations = window.document().regenerationCount() - before;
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

// The process's resident memory now and at its peak, in MB.
std::pair<double, double> residentMemory()
{
    return {statusBytes("VmRSS:") / 1048576.0, statusBytes("VmHWM:") / 1048576.0};
}

// A design of n layers of three species in turn, each `width` inches wide.
QString writeLongDesign(const QTemporaryDir& folder, int n, const QString& width)
{
    Design design;
    const QStringList species {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Cherry")};
    for (int k = 0; k < n; ++k)
        design.layers.append(Layer {species.at(k % 3), width});
    const QString path = folder.filePath(QStringLiteral("layers%1-%2.lmt").arg(n).arg(width));
    DesignFileWriter writer;
    if (!writer.writeFile(design, path))
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return path;
}

// Opens the file in a new window, as Open does after its dialog, until the
// titled caption and the first picture are on screen; the median of three.
std::unique_ptr<MainWindow> timedOpen(const QString& path, const char* what)
{
    std::vector<double> times;
    std::unique_ptr<MainWindow> window;
    Timing timing;
    for (int run = 0; run < 3; ++run) {
        window.reset();
        QCoreApplication::processEvents();
        window = std::make_unique<MainWindow>();
        window->show();
        QCoreApplication::processEvents();
        timing = timed(*window, [&] { window->documents().openFile(path); });
        times.push_back(timing.milliseconds);
    }
    std::sort(times.begin(), times.end());
    timing.milliseconds = times[1];
    const auto [now, peak] = residentMemory();
    std::printf("%-34s %9.2f ms  %d regeneration(s), resident %.0f MB (peak %.0f MB)\n", what, timing.milliseconds,
                timing.regenerations, now, peak);
    return window;
}

// A drag of row k's handle dropped on zone d, as the mouse makes it.
void drop(MainWindow& window, int k, int d)
{
    QWidget* handle = window.findChild<QWidget*>(QStringLiteral("arrow(%1)").arg(k));
    QWidget* zone = window.findChild<QWidget*>(QStringLiteral("insertdrop(%1)").arg(d));
    const QPoint grab = handle->rect().center();
    const QPoint at = zone->mapToGlobal(QPoint(twips(2500 - 360), twips(200)));
    QMouseEvent press(QEvent::MouseButtonPress, grab, handle->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, handle->mapFromGlobal(at), at, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &release);
}

void pressEnter(QWidget* box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the user's recent files stay as they are

    QTemporaryDir folder;
    const auto [start, startPeak] = residentMemory();
    std::printf("%-34s %9s     resident %.0f MB (peak %.0f MB)\n", "Program started", "", start, startPeak);
    // 0.02 in a layer: even 32767 of them make a board of 655 in that is
    // drawn; at 1 in a layer the board is too large to draw and the run
    // fails after its checks, so the rest is the window's own cost.
    for (const char* width : {"0.02", "1"}) {
        std::printf("Layers %s in wide\n", width);
        std::unique_ptr<MainWindow> longest =
            timedOpen(writeLongDesign(folder, 32767, QLatin1String(width)), "Open 32767 layers in the window");
        timedOpen(writeLongDesign(folder, 2000, QLatin1String(width)), "Open 2000 layers in the window");
        timedOpen(writeLongDesign(folder, 200, QLatin1String(width)), "Open 200 layers in the window");

        MainWindow& window = *longest;
        report("Regenerate 32767 (big button)", timed(window, [&] { click(window, "generatecmd2"); }));
        report("\"<\" before row 1 of 32767", timed(window, [&] { click(window, "insertbutton(1)"); }));
        report("\"X\" on row 1 of 32768", timed(window, [&] { click(window, "removebutton(1)"); }));
        report("Remove Last Layer of 32767", timed(window, [&] { click(window, "removelayercmd"); }));
        report("Add, row 32767", timed(window, [&] { click(window, "addlayercmd"); }));
        report("Drop row 1 on zone 3 of 32767", timed(window, [&] { drop(window, 1, 3); }));
        report("Undo the drop", timed(window, [&] { trigger(window, "undo"); }));
        report("Scroll to row 32767", timed(window, [&] { window.scrollToRow(32767); }));
    }

    std::printf("Layers added with the button\n");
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

    // Enter in a width box, each time with a new width, until the new picture is on screen.
    auto* width = window.findChild<QLineEdit*>(QStringLiteral("widthobject(1)"));
    std::vector<double> enters;
    Timing enter;
    for (int run = 0; run < 21; ++run) {
        width->setFocus();
        width->selectAll();
        const QString digit = QString::number(1 + run % 2);
        QKeyEvent type(QEvent::KeyPress, Qt::Key_1 + run % 2, Qt::NoModifier, digit);
        QCoreApplication::sendEvent(width, &type);
        enter = timed(window, [&] { pressEnter(width); });
        enters.push_back(enter.milliseconds);
    }
    std::sort(enters.begin(), enters.end());
    enter.milliseconds = enters[enters.size() / 2];
    report("Enter to the picture, 199 rows", enter);
    return 0;
}
