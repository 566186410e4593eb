/*
 * Times actions, reduces the rounds to one figure and its spread, and hands both to the benchmark
 * state as counters. Timings flow from millisecondsOf through millisecondsOfRuns into medianOf,
 * middleMeanOf or Spread::of, and setFigure stores the outcome. The memory readings stand apart
 * and ask the system about this process alone.
 */
#include "bench/measurement.h"

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <span>
#include <stdexcept>

double millisecondsOf(const std::function<void()> &action)
{
    // A steady clock, so that a change of the system's time during the action cannot bend the
    // result.
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMilliseconds(int runs, const std::function<void()> &action)
{
    return medianOf(millisecondsOfRuns(runs, action));
}

std::vector<double> millisecondsOfRuns(int runs, const std::function<void()> &action)
{
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return millisecondsOf(action); });
    return times;
}

double medianOf(std::vector<double> values)
{
    // Sorts its own copy, so the caller's rounds keep their order. There must be at least one
    // value; of an even count the upper middle one is taken, as the third of four.
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double middleMeanOf(std::vector<double> values)
{
    if (values.empty())
        throw std::runtime_error("A figure was taken from no rounds.");
    std::ranges::sort(values);
    // Of ten values two go at each end and six are averaged; below four values none is dropped.
    const std::size_t quarter = values.size() / 4;
    const auto middle = std::span(values).subspan(quarter, values.size() - 2 * quarter);
    return std::accumulate(middle.begin(), middle.end(), 0.0) / double(middle.size());
}

Spread Spread::of(std::vector<double> rounds)
{
    if (rounds.empty())
        throw std::runtime_error("A figure was taken from no rounds.");
    const auto [least, most] = std::ranges::minmax(rounds);
    return {least, medianOf(rounds), most, int(rounds.size())};
}

Spread Spread::map(const std::function<double(double)> &function) const
{
    return {function(least), function(median), function(most), rounds};
}

void setFigure(benchmark::State &state, const std::string &name, double value, const Spread &spread)
{
    state.counters[name] = value;
    const std::string prefix = name + std::string(spreadMark);
    state.counters[prefix + "least"] = spread.least;
    state.counters[prefix + "median"] = spread.median;
    state.counters[prefix + "most"] = spread.most;
    state.counters[prefix + "rounds"] = spread.rounds;
}

void waitUntilWrittenOut()
{
    ::sync();
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

int itemCountOf(const benchmark::State &state)
{
    // Needs a measurement registered with an argument, as the catalogue macros do.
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
    // The second field counts resident pages: 25600 pages of 4096 bytes give 100.
    return double(pages.value(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}
