#include "bench/measurement.h"

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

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

int itemCountOf(const benchmark::State &state)
{
    return int(state.range(0));
}

std::string figure(const benchmark::State &state, const std::string &name)
{
    return itemCountOf(state) == largeItemCount ? "large_" + name : name;
}

double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QFile::ReadOnly))
        throw std::runtime_error("The memory of this process is not known.");
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return double(pages.value(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}
