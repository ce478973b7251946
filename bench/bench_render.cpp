// How long a regeneration takes next to the least any picture of its size
// costs, on the same kind of memory: filling pictures of the same size taken
// from the pixel pool as the run takes its own, writing the same bytes with
// memset on one thread, and with every core; then both on fresh memory,
// which the largest board always needs. How long a large picture takes to
// write as JPEG, and the peak memory of the process.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <barrier>
#include <cstdio>
#include <cstring>
#include <thread>
#include <tuple>
#include <vector>

#include "median.h"
#include "model/catalogue.h"
#include "render/jpegexport.h"
#include "render/pixelpool.h"
#include "render/regenerate.h"

namespace {

constexpr int rounds = 7;

Design board(int layers)
{
    Design design;
    for (int i = 0; i < layers; ++i)
        design.layers.append(Layer {speciesCatalogue().at(i % speciesCount).name, QStringLiteral("1")});
    return design;
}

void regenerateOnce(const Design& design, double ratio)
{
    const Result<Regeneration> result = regenerate(design, BoardPlacement {}, ratio);
    if (!result)
        std::abort();
}

// Both pictures' sizes taken from the pool and filled as a run clears its
// canvases.
void fillPooled(QSize edge, QSize end)
{
    QImage a = pooledImage(edge);
    QImage b = pooledImage(end);
    a.fill(BoardCanvas::faceColour);
    b.fill(BoardCanvas::faceColour);
}

// The same bytes written with memset on one thread.
void memsetPooled(QSize edge, QSize end)
{
    QImage a = pooledImage(edge);
    QImage b = pooledImage(end);
    std::memset(a.bits(), 0x5a, std::size_t(a.sizeInBytes()));
    std::memset(b.bits(), 0x5a, std::size_t(b.sizeInBytes()));
}

// Threads on every core that write the same bytes with memset, each its
// share of both pictures: the machine's bandwidth. They wait between
// rounds, so that starting them is not timed.
class MemsetTeam
{
public:
    explicit MemsetTeam(unsigned threads) : m_start(threads + 1), m_done(threads + 1)
    {
        for (unsigned i = 0; i < threads; ++i)
            m_threads.emplace_back([this, i, threads] {
                for (;;) {
                    m_start.arrive_and_wait();
                    if (m_stop)
                        return;
                    for (QImage* image : {&m_a, &m_b}) {
                        const qsizetype bytes = image->sizeInBytes();
                        const qsizetype part = (bytes / threads + 4095) / 4096 * 4096;
                        const qsizetype from = std::min(bytes, part * i);
                        std::memset(image->bits() + from, 0x5a, std::size_t(std::min(part, bytes - from)));
                    }
                    m_done.arrive_and_wait();
                }
            });
    }

    ~MemsetTeam()
    {
        m_stop = true;
        m_start.arrive_and_wait();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    unsigned size() const { return unsigned(m_threads.size()); }

    void run(QSize edge, QSize end)
    {
        m_a = pooledImage(edge);
        m_b = pooledImage(end);
        m_a.bits(); // detached here, not on the threads
        m_b.bits();
        m_start.arrive_and_wait();
        m_done.arrive_and_wait();
        m_a = QImage();
        m_b = QImage();
    }

private:
    std::barrier<> m_start;
    std::barrier<> m_done;
    std::vector<std::thread> m_threads;
    QImage m_a;
    QImage m_b;
    bool m_stop = false; // read by the threads after the barrier that follows its writing
};

// Takes every idle block of the pool that a picture of these sizes could
// have, so that the next ones come from fresh memory; the images hold them
// until they go.
std::vector<QImage> holdIdle(QSize edge, QSize end)
{
    std::vector<QImage> held;
    for (QSize size : {edge, end}) {
        for (;;) {
            const qint64 idle = pooledBytes();
            held.push_back(pooledImage(size));
            if (pooledBytes() == idle)
                break; // fresh: none left of that size
        }
    }
    return held;
}

// Rounds of each work on fresh memory, in turn; taking the idle blocks away
// and giving them back, which may return memory to the system, stay outside
// the times. The first round is apart: memory new to the process costs
// far more than memory it gave back a moment before.
template <typename... Work>
std::array<Timings, sizeof...(Work)> interleavedFresh(int count, QSize edge, QSize end, double* firstRound,
                                                      Work... work)
{
    std::array<Timings, sizeof...(Work)> timings;
    for (int round = 0; round <= count; ++round) {
        std::size_t i = 0;
        const auto once = [&](auto& each) {
            std::vector<QImage> held = holdIdle(edge, end);
            const double milliseconds = interleavedMilliseconds(1, each)[0].milliseconds[0];
            if (round == 0)
                firstRound[i] = milliseconds;
            else
                timings[i].milliseconds.push_back(milliseconds);
            ++i;
        };
        (once(work), ...);
    }
    return timings;
}

void printFigure(const char* what, const Timings& timings, double bytes)
{
    std::printf("    %-26s %-28s %5.1f GB/s\n", what, spreadText(timings).c_str(),
                bytes / (timings.median() / 1e3) / 1e9);
}

void printRatio(const char* what, const Timings& run, const Timings& floor)
{
    std::printf("    regenerate / %-14s %.2f\n", what, run.median() / floor.median());
}

// At a device pixel ratio of 2 the pictures have four times the pixels, and
// the floor is filling those. A board whose pictures the pool cannot keep
// (beyond 640 MB together) is measured on fresh memory only.
void compare(const char* name, const Design& design, double ratio = 1, bool pooled = true, int count = rounds)
{
    const Result<Regeneration> probe = regenerate(design, BoardPlacement {}, ratio);
    if (!probe) {
        std::printf("%s: fails: %s\n", name, qPrintable(probe.failure().cause));
        return;
    }
    const QSize edge = probe->edgeGrain.size();
    const QSize end = probe->endGrain.size();
    const double megapixels = (qint64(edge.width()) * edge.height() + qint64(end.width()) * end.height()) / 1e6;
    const double bytes = megapixels * 4e6;
    std::printf("%s\n  canvases %dx%d and %dx%d pixels (%.1f megapixels, %.0f MB), %.0f strips\n", name, edge.width(),
                edge.height(), end.width(), end.height(), megapixels, bytes / 1048576,
                probe->evaluation.figures.strips);

    if (pooled) {
        // A run in a loop recycles the pictures of the run before, as the
        // window's runs do; so does each of the floors here. One round
        // first, untimed, leaves the pool holding what each takes.
        MemsetTeam team(std::max(1u, std::thread::hardware_concurrency()));
        const auto works = std::make_tuple([&] { regenerateOnce(design, ratio); }, [&] { fillPooled(edge, end); },
                                           [&] { memsetPooled(edge, end); }, [&] { team.run(edge, end); });
        std::apply([](auto&... work) { (work(), ...); }, works);
        const auto [run, fill, memset1, memsetAll] =
            std::apply([count](auto&... work) { return interleavedMilliseconds(count, work...); }, works);
        std::printf("  on pooled memory, median (fastest to slowest) of %d rounds:\n", count);
        printFigure("regenerate", run, bytes);
        printFigure("QImage::fill", fill, bytes);
        printFigure("memset, 1 thread", memset1, bytes);
        char threads[40];
        std::snprintf(threads, sizeof threads, "memset, %u threads", team.size());
        printFigure(threads, memsetAll, bytes);
        printRatio("fill", run, fill);
        printRatio("memset", run, memset1);
        printRatio("all cores", run, memsetAll);
    }
    double first[2] = {};
    const auto [run, fill] = interleavedFresh(
        count, edge, end, first, [&] { regenerateOnce(design, ratio); }, [&] { fillPooled(edge, end); });
    std::printf("  on fresh memory, median (fastest to slowest) of %d rounds after a first one of %.2f ms and "
                "%.2f ms:\n",
                count, first[0], first[1]);
    printFigure("regenerate", run, bytes);
    printFigure("QImage::fill", fill, bytes);
    printRatio("fill", run, fill);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // for the image plug-ins

    Design scale1000 = board(200);
    scale1000.viewScale = 1000;
    compare("200 layers at scale 1000, default settings", scale1000);
    scale1000.flipEveryOtherStrip = 1;
    scale1000.showLeftoverStrip = 1;
    compare("the same, flipped, leftover shown", scale1000);

    Design strips = board(200);
    strips.viewScale = 20;
    strips.length = QStringLiteral("20");
    strips.kerf = QStringLiteral("0");
    strips.ripThickness = QStringLiteral("0.001");
    compare("200 layers, 20,000 strips at scale 20", strips);
    strips.flipEveryOtherStrip = 1;
    compare("the same, flipped", strips);

    // A 50-megapixel picture: 3751 x 13338 pixels.
    Design large = board(200);
    large.viewScale = 1000;
    large.length = QStringLiteral("56.25");
    const Result<Regeneration> run = regenerate(large);
    QTemporaryDir dir;
    if (!run || !dir.isValid()) {
        std::printf("no large picture\n");
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("large.jpg"));
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!writeJpeg(run->edgeGrain, path, &error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    std::printf("JPEG of %dx%d pixels (%.1f megapixels): %.0f ms, %.1f MB\n", run->edgeGrain.width(),
                run->edgeGrain.height(), run->edgeGrain.width() * double(run->edgeGrain.height()) / 1e6,
                timer.nsecsElapsed() / 1e6, QFileInfo(path).size() / 1e6);

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.0f MB\n", usage.ru_maxrss / 1024.0);

    // Last, as they hold four times the pixels: a screen of device pixel
    // ratio 2. 20,000 strips are too wide for twice the pixels; 10,000 are not.
    scale1000.flipEveryOtherStrip = 0;
    scale1000.showLeftoverStrip = 0;
    compare("200 layers at scale 1000, device pixel ratio 2", scale1000, 2);
    strips.flipEveryOtherStrip = 0;
    strips.length = QStringLiteral("10");
    compare("200 layers, 10,000 strips at scale 20, device pixel ratio 2", strips, 2);
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory with those %.0f MB\n", usage.ru_maxrss / 1024.0);

    // The largest drawable board: 255.6 megapixels, about 1 GB, fresh on
    // every run as the pool keeps no more than 640 MB.
    Design largest = board(200);
    largest.viewScale = 1000;
    largest.length = QStringLiteral("137.5");
    compare("the largest drawable board (200 layers at scale 1000, length 137.5)", largest, 1, false, 5);
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory with that %.0f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
