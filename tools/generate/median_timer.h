// The median wall-clock time of repeated runs of some work: the figure the
// performance notes quote, steadier than a mean on a busy machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace tally {

struct TimedRuns {
    double medianSeconds = 0;
    double fastestSeconds = 0;
    int runs = 0;
};

// Runs `work` `runs` times (at least once) and returns the median and fastest.
template <class Work>
TimedRuns TimeRuns(int runs, Work&& work) {
    std::vector<double> seconds;
    for (int i = 0; i < std::max(runs, 1); ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto stop = std::chrono::steady_clock::now();
        seconds.push_back(std::chrono::duration<double>(stop - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    const double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    return {median, seconds.front(), static_cast<int>(n)};
}

}  // namespace tally
