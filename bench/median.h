#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// The median time of `rounds` runs of the work, in milliseconds: steadier
// than a mean on a machine that is busy with other things.
template <typename Work>
double medianmilliseconds(int rounds, Work work)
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
