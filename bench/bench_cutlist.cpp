// `lamellator --cut-list` of a file of 32767 layers, the largest a file can
// hold, in each of its three forms: the whole command as a user runs it,
// and the cut list itself inside one process. Prints the best of several runs.
// Then the command on the largest drawable board, with its peak memory: the
// cut list checks the board's size without drawing it.

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>

#include "files/designfile.h"
#include "model/cutlist.h"
#include "model/catalogue.h"

namespace {

constexpr int layercount = 32767;
constexpr int rounds = 5;

Design benchdesign()
{
    // Every species in varied widths. At scale 1 the board stays within the
    // limits of a drawable board, without which there is no cut list: at
    // the usual 300 these 32767 in of layers would be far too large.
    QList<Layer> layers;
    layers.reserve(layercount);
    const auto& catalogue = speciescatalogue();
    for (int i = 0; i < layercount; ++i)
        layers.append(Layer {catalogue[i % speciescount].name, QString::number(0.25 + (i % 13) * 0.125)});
    Design design;
    design.viewscale = 1;
    replacelayers(design, layers);
    return design;
}

// 200 layers of 1 in at scale 1000 and 137.5 in long: 255.6 of the 256
// megapixels both pictures may have, were they drawn.
Design largestdrawable()
{
    QList<Layer> layers;
    for (int i = 0; i < 200; ++i)
        layers.append(Layer {speciescatalogue()[i % speciescount].name, QStringLiteral("1")});
    Design design;
    design.viewscale = 1000;
    design.length = QStringLiteral("137.5");
    replacelayers(design, layers);
    return design;
}

struct Child
{
    int status = -1;
    double milliseconds = 0;
    double megabytes = 0; // peak resident memory
};

// The program on the file with its output thrown away; wait4 gives the
// child's own peak.
Child runcutlist(const QString& path, const QString& home)
{
    const QByteArray file = path.toLocal8Bit();
    const QByteArray homevariable = "HOME=" + home.toLocal8Bit();
    const QByteArray configvariable = "XDG_CONFIG_HOME=" + home.toLocal8Bit() + "/config";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char program[] = LAMELLATOR_BINARY;
    char option[] = "--cut-list";
    char* argv[] = {program, option, const_cast<char*>(file.constData()), nullptr};
    char* envp[] = {const_cast<char*>(homevariable.constData()), const_cast<char*>(configvariable.constData()),
                    nullptr};
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    Child child;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, envp) == 0) {
        int status = 0;
        rusage usage {};
        wait4(pid, &status, 0, &usage);
        child.milliseconds = timer.nsecsElapsed() / 1e6;
        child.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        child.megabytes = usage.ru_maxrss / 1024.0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.lmt"));
    const Design design = benchdesign();
    DesignFileWriter writer;
    if (!dir.isValid() || !writer.writeFile(design, path)) {
        std::fprintf(stderr, "cannot write the design file: %s\n", qPrintable(writer.errorString()));
        return 1;
    }

    QTextStream out(stdout);
    out << "--cut-list of " << layercount << " layers, best of " << rounds << " runs\n";

    qint64 best = -1;
    qsizetype sink = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const Result<CutList> list = cutlist(design, ShopSettings());
        if (!list) {
            std::fprintf(stderr, "the cut list failed\n");
            return 1;
        }
        const QString text = cutlisttext(*list);
        const qint64 ns = timer.nsecsElapsed();
        sink += text.size();
        best = best < 0 ? ns : std::min(best, ns);
    }
    out << "  cut list and its text, in process:  " << best / 1e6 << " ms\n";

    for (const char* format : {"text", "csv", "json"}) {
        qint64 fastest = -1;
        for (int round = 0; round < rounds; ++round) {
            QProcess process;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), dir.path()); // not the user's own settings
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
            process.setProcessEnvironment(env);
            QElapsedTimer timer;
            timer.start();
            process.start(QStringLiteral(LAMELLATOR_BINARY),
                          {QStringLiteral("--cut-list"), path, QStringLiteral("--format"), QString::fromLatin1(format)});
            if (!process.waitForFinished(120000) || process.exitCode() != 0) {
                std::fprintf(stderr, "lamellator --cut-list failed: %s\n", process.readAllStandardError().constData());
                return 1;
            }
            const qint64 ns = timer.nsecsElapsed();
            sink += process.readAllStandardOutput().size();
            fastest = fastest < 0 ? ns : std::min(fastest, ns);
        }
        out << "  lamellator --cut-list --format " << QString::fromLatin1(format).leftJustified(4) << ":     "
            << fastest / 1e6 << " ms\n";
    }

    const QString largest = dir.filePath(QStringLiteral("largest.lmt"));
    if (!writer.writeFile(largestdrawable(), largest)) {
        std::fprintf(stderr, "cannot write the design file: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    Child fastestlargest;
    for (int round = 0; round < rounds; ++round) {
        const Child child = runcutlist(largest, dir.path());
        if (child.status != 0) {
            std::fprintf(stderr, "lamellator --cut-list of the largest drawable board failed: exit %d\n", child.status);
            return 1;
        }
        if (round == 0 || child.milliseconds < fastestlargest.milliseconds)
            fastestlargest = child;
    }
    out << "  lamellator --cut-list, largest drawable board (200 layers, scale 1000): " << fastestlargest.milliseconds
        << " ms, peak memory " << fastestlargest.megabytes << " MB\n";
    out << "  (checksum " << sink << ")\n";
    return 0;
}
