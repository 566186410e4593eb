#include "bench/measurement.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

double millisecondsOf(const std::function<void()> &action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMilliseconds(int runs, const std::function<void()> &action)
{
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return millisecondsOf(action); });
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
