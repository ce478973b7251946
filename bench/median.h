#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

// The median time of `rounds` runs of the work, in milliseconds: steadier
// than a mean on a machine that is busy with other things.
template <typename Work>
double medianMilliseconds(int rounds, Work work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The times of one figure over its rounds, in milliseconds.
struct Timings
{
    std::vector<double> milliseconds;

    // The time below which the share `fraction` of the rounds ran (0 the
    // fastest, 0.5 the median, 1 the slowest).
    double quantile(double fraction) const
    {
        if (milliseconds.empty())
            return 0;
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::size_t(fraction * double(sorted.size() - 1) + 0.5)];
    }
    double median() const { return quantile(0.5); }
};

// The median and the spread from the fastest to the slowest round, as
// "12.30 ms (11.90 to 13.05)".
inline std::string spreadText(const Timings& timings, int decimals = 2)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.*f ms (%.*f to %.*f)", decimals, timings.median(), decimals,
                  timings.quantile(0), decimals, timings.quantile(1));
    return text;
}

// Runs each work once a round, in turn (A, B, A, B), so that a change in the
// machine's load falls on every figure alike.
template <typename... Work>
std::array<Timings, sizeof...(Work)> interleavedMilliseconds(int rounds, Work... work)
{
    std::array<Timings, sizeof...(Work)> timings;
    for (int round = 0; round < rounds; ++round) {
        std::size_t i = 0;
        const auto once = [&](auto& each) {
            QElapsedTimer timer;
            timer.start();
            each();
            timings[i++].milliseconds.push_back(timer.nsecsElapsed() / 1e6);
        };
        (once(work), ...);
    }
    return timings;
}
