// How a file of this folder adds figures to the run.
//
//     void scan(benchmark::State &state)
//     {
//         ...prepare...
//         for (auto _ : state)
//             state.counters["scan_ms"] = medianMilliseconds(100, [&] { ... });
//     }
//     MEASUREMENT(scan);
//
// Every counter is a figure; those with a target are listed in figures.cpp, and are set with setFigure() from rounds
// enough that one run gives what the next does, with those rounds' spread beside them. A measurement over the
// catalogue takes its size from the state, and names its figures with figure(), as `./dev bench large` runs it with a
// million items. The function runs once, in a process of its own, so that peak memory and start-up times are its own.
// It fails the run by throwing.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>
#include <vector>

inline constexpr std::string_view windowPrefix = "window/";
inline constexpr std::string_view largeMark = "/large";

inline constexpr int usualItemCount = 100'000;
inline constexpr int largeItemCount = 1'000'000;

// Runs under a QCoreApplication.
#define MEASUREMENT(function) BENCHMARK(function)->Iterations(1)

// Runs under a QApplication, on a display of its own.
#define WINDOW_MEASUREMENT(function) MEASUREMENT(function)->Name(std::string(windowPrefix) + #function)

// Once over the usual catalogue and once over the large one.
#define CATALOGUE_MEASUREMENT(function)                                                                                \
    MEASUREMENT(function)->Arg(usualItemCount);                                                                        \
    MEASUREMENT(function)->Name(#function + std::string(largeMark))->Arg(largeItemCount)
#define CATALOGUE_WINDOW_MEASUREMENT(function)                                                                         \
    WINDOW_MEASUREMENT(function)->Arg(usualItemCount);                                                                 \
    WINDOW_MEASUREMENT(function)                                                                                       \
        ->Name(std::string(windowPrefix) + #function + std::string(largeMark))                                         \
        ->Arg(largeItemCount)

// Followed by a site's folder: opens its file in this process, writes to its items, says "written" on its output, and
// waits to be killed, as a till is in the middle of its day.
inline constexpr std::string_view untilKilledOption = "--until-killed";
// The same over the tests' disk that can lose its power, which it loses once it has been still for over a second since
// it wrote, and with it whatever was not synced.
inline constexpr std::string_view untilPowerCutOption = "--until-power-cut";
int openUntilKilled(int &argc, char **argv);

// The number of items of a catalogue measurement.
int itemCountOf(const benchmark::State &state);
// The name of a figure, which has "large_" before it over the large catalogue.
std::string figure(const benchmark::State &state, const std::string &name);

double millisecondsOf(const std::function<void()> &action);
double medianMilliseconds(int runs, const std::function<void()> &action);
std::vector<double> millisecondsOfRuns(int runs, const std::function<void()> &action);
double medianOf(std::vector<double> values);
// The mean of the middle half of the values, which stays closer to itself from one run to the next than their median
// while setting aside as many of the highest and lowest.
double middleMeanOf(std::vector<double> values);

// The least, the median and the most of the rounds that a figure is taken from. Of one worked out from others, as a
// ratio, those of its own rounds, each worked out as the figure is from what the others give.
struct Spread
{
    static Spread of(std::vector<double> rounds);
    // Of a figure measured once.
    static Spread once(double value) { return {value, value, value, 1}; }

    // Through a function that keeps their order.
    Spread map(const std::function<double(double)> &function) const;
    // Each round set against the least of another side's, for a ratio taken by the least of either: its least.
    Spread over(double otherLeast) const
    {
        return map([otherLeast](double value) { return value / otherLeast; });
    }

    double least = 0;
    double median = 0;
    double most = 0;
    int rounds = 0;
};

// Between a figure's name and a part of its spread, in the names of counters.
inline constexpr std::string_view spreadMark = "/spread/";

// Names the figure as it is, without figure().
void setFigure(benchmark::State &state, const std::string &name, double value, const Spread &spread);

// Until what this machine has written so far is on the disk, so that its writing out weighs on none of what is timed
// next. What comes after is written out as it would be.
void waitUntilWrittenOut();

// The most memory that this process has held so far, and what it holds now.
double peakMegabytes();
double residentMegabytes();
