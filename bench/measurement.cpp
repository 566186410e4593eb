#include "bench/measurement.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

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
    return medianOf(std::move(times));
}

double medianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
