// `lamellator --export-sheet` run as a child, as a user runs it, at 200, 2000
// and 32767 layers of Maple and Walnut alternating, 0.02 in wide, and at
// 32767 layers with every other strip turned (whose turned end-grain columns
// are painted one by one). Rounds are interleaved; each figure is the
// median with the fastest and slowest round, the child's peak memory and the
// sheet's page count.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include "childrun.h"
#include "files/designfile.h"
#include "median.h"

namespace {

constexpr int rounds = 7;

Design alternating(int count, bool flip)
{
    QList<Layer> layers;
    layers.reserve(count);
    for (int k = 0; k < count; ++k)
        layers.append({k % 2 == 0 ? QStringLiteral("Maple") : QStringLiteral("Walnut"), QStringLiteral("0.02")});
    Design design;
    design.flipEveryOtherStrip = flip ? 1 : 0;
    replaceLayers(design, layers);
    return design;
}

// The page objects of the PDF, each written as "/Type /Page" (the page
// tree itself is "/Type /Pages").
int pageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    return int(bytes.count("/Type /Page") - bytes.count("/Type /Pages"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    struct Case
    {
        const char* name;
        QString design;
        QString sheet;
        double megabytes = 0;
        int status = 0;
    };
    std::vector<Case> cases;
    const struct
    {
        const char* name;
        int layers;
        bool flip;
    } sizes[] = {{"200 layers", 200, false},
                 {"2000 layers", 2000, false},
                 {"32767 layers", 32767, false},
                 {"32767 layers, every other strip turned", 32767, true}};
    DesignFileWriter writer;
    for (const auto& size : sizes) {
        const QString design = dir.filePath(QStringLiteral("%1-%2.lmt").arg(size.layers).arg(size.flip));
        if (!writer.writeFile(alternating(size.layers, size.flip), design)) {
            std::fprintf(stderr, "cannot write the design file: %s\n", qPrintable(writer.errorString()));
            return 1;
        }
        cases.push_back({size.name, design, dir.filePath(QStringLiteral("%1-%2.pdf").arg(size.layers).arg(size.flip))});
    }

    // A home and settings of its own, no display.
    const QByteArray home = dir.path().toLocal8Bit();
    const QList<QByteArray> environment = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                           "XDG_RUNTIME_DIR=" + home, "QT_QPA_PLATFORM=offscreen"};
    const auto run = [&](Case& each) {
        return [&] {
            const Child child =
                runChild({"--export-sheet", each.sheet.toLocal8Bit(), each.design.toLocal8Bit()}, environment);
            each.status = child.status != 0 ? child.status : each.status;
            each.megabytes = std::max(each.megabytes, child.megabytes);
        };
    };
    const auto timings = interleavedMilliseconds(rounds, run(cases[0]), run(cases[1]), run(cases[2]), run(cases[3]));

    std::printf("lamellator --export-sheet, %d rounds interleaved: median (fastest to slowest)\n", rounds);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        if (cases[k].status != 0) {
            std::fprintf(stderr, "%s: exit %d\n", cases[k].name, cases[k].status);
            return 1;
        }
        std::printf("  %-40s %s, peak memory %.0f MB, pages %d\n", cases[k].name, spreadText(timings[k], 0).c_str(),
                    cases[k].megabytes, pageCount(cases[k].sheet));
    }
    return 0;
}
