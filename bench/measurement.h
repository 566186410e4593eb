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
// Every counter is a figure; those with a target are listed in figures.cpp. The function runs once, in a process of its
// own, so that peak memory and start-up times are its own. It fails the run by throwing.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>
#include <vector>

inline constexpr std::string_view windowPrefix = "window/";

// Runs under a QCoreApplication.
#define MEASUREMENT(function) BENCHMARK(function)->Iterations(1)

// Runs under a QApplication, on a display of its own.
#define WINDOW_MEASUREMENT(function) MEASUREMENT(function)->Name(std::string(windowPrefix) + #function)

double millisecondsOf(const std::function<void()> &action);
double medianMilliseconds(int runs, const std::function<void()> &action);
double medianOf(std::vector<double> values);

// The most memory that this process has held so far.
double peakMegabytes();
