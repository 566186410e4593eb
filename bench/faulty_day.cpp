// A long shop day of failing requests, failing writes, kills and power cuts.

#include "bench/measurement.h"
#include "support/fault_run/fault_run.h"

#include <utility>

namespace {

// One planned day is run for each iteration, and its counts are handed on before its findings are
// looked at.
void faultyDay(benchmark::State &state)
{
    for (auto _ : state) {
        // These sizes equal the least that bench/figures.cpp accepts for fault_sales, fault_kills
        // and fault_power_cuts, so change them together.
        const FaultRunReport report = runFaultyDay({.sales = 10'000, .kills = 1000, .powerCuts = 200});
        // Each counted over the whole day.
        for (const auto &[name, value] : {std::pair{"fault_sales", report.sales},
                                          {"fault_kills", report.kills},
                                          {"fault_power_cuts", report.powerCuts},
                                          {"fault_lost", report.lost},
                                          {"fault_doubled", report.doubled}})
            setFigure(state, name, value, Spread::once(value));
        // The four counts below have no target, so they go in as plain counters without a spread.
        state.counters["fault_resent"] = report.resent;
        state.counters["fault_unconfirmed"] = report.unconfirmed;
        state.counters["fault_closed_shifts"] = report.closedShifts;
        state.counters["fault_closed_with_unsent"] = report.closedWithUnsent;
        // A finding fails the run even where each count meets its target.
        if (!report.findings.isEmpty())
            throw std::runtime_error(report.findings.join('\n').toStdString());
    }
}
MEASUREMENT(faultyDay);

} // namespace
