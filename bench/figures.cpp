/*
 * Gathers the benchmarks' counters into one JSON object, holds them against a fixed table of
 * targets, and prints, saves and reads them back. addFigure builds the object, with plain numbers
 * at the top and the spreads nested under one key beside them, which is why the loops over it skip
 * whatever is not a number. The printed verdicts and the list of misses look names up in the same
 * table and judge them by the same test, so they agree. A figure without a target is printed and
 * saved but cannot miss.
 */
#include "bench/figures.h"
#include "bench/measurement.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <map>
#include <ranges>

namespace {

enum class Bound { AtMost, AtLeast };

struct Target
{
    Bound bound;
    double limit;
};

// Looked up by the exact name of a figure, so a figure renamed in its measurement has to be
// renamed here too. The prefix "large_" also matters: it decides at which scale a whole run must
// have measured the figure. Of a name listed twice, the map keeps one entry without any error.
const std::map<std::string, Target> targets{
    {"cart_growth", {Bound::AtMost, 3}},                                //
    {"download_growth", {Bound::AtMost, 15}},                           //
    {"download_peak_mb", {Bound::AtMost, 400}},                         //
    {"download_s", {Bound::AtMost, 15}},                                //
    {"download_stall_ms", {Bound::AtMost, 50}},                         //
    {"download_vs_floor", {Bound::AtMost, 10}},                         //
    {"fault_doubled", {Bound::AtMost, 0}},                              //
    {"fault_kills", {Bound::AtLeast, 1000}},                            //
    {"fault_lost", {Bound::AtMost, 0}},                                 //
    {"fault_power_cuts", {Bound::AtLeast, 200}},                        //
    {"fault_sales", {Bound::AtLeast, 10000}},                           //
    {"json_keys_ms", {Bound::AtMost, 250}},                             //
    {"large_download_stall_ms", {Bound::AtMost, 50}},                   //
    {"large_download_vs_floor", {Bound::AtMost, 3.5}},                  //
    {"large_sales_rss_mb", {Bound::AtMost, 500}},                       //
    {"large_sales_stall_ms", {Bound::AtMost, 50}},                      //
    {"large_scan_during_search_vs_warm", {Bound::AtMost, 2}},           //
    {"large_scan_first_after_kill_vs_warm", {Bound::AtMost, 2}},        //
    {"large_scan_first_after_power_cut_vs_warm", {Bound::AtMost, 2}},   //
    {"large_scan_first_vs_warm", {Bound::AtMost, 2}},                   //
    {"large_scan_growth", {Bound::AtMost, 2}},                          //
    {"large_search_barcode_ms", {Bound::AtMost, 30}},                   //
    {"large_search_first_after_kill_vs_warm", {Bound::AtMost, 2}},      //
    {"large_search_first_after_power_cut_vs_warm", {Bound::AtMost, 2}}, //
    {"large_search_first_vs_warm", {Bound::AtMost, 2}},                 //
    {"large_search_miss_ms", {Bound::AtMost, 30}},                      //
    {"large_search_rare_ms", {Bound::AtMost, 30}},                      //
    {"large_search_short_miss_ms", {Bound::AtMost, 30}},                //
    {"large_search_wildcard_miss_ms", {Bound::AtMost, 30}},             //
    {"receipt_first_ms", {Bound::AtMost, 150}},                         //
    {"receipt_later_ms", {Bound::AtMost, 150}},                         //
    {"receipt_site_first_ms", {Bound::AtMost, 150}},                    //
    {"receipt_site_later_ms", {Bound::AtMost, 150}},                    //
    {"redownload_s", {Bound::AtMost, 15}},                              //
    {"sales_rss_mb", {Bound::AtMost, 400}},                             //
    {"sales_stall_ms", {Bound::AtMost, 50}},                            //
    {"scan_during_search_vs_warm", {Bound::AtMost, 2}},                 //
    {"scan_first_after_kill_vs_warm", {Bound::AtMost, 2}},              //
    {"scan_first_after_power_cut_vs_warm", {Bound::AtMost, 2}},         //
    {"scan_first_vs_warm", {Bound::AtMost, 2}},                         //
    {"scan_growth", {Bound::AtMost, 2}},                                //
    {"scan_to_line_ms", {Bound::AtMost, 16}},                           //
    {"search_barcode_ms", {Bound::AtMost, 5}},                          //
    {"search_first_after_kill_vs_warm", {Bound::AtMost, 2}},            //
    {"search_first_after_power_cut_vs_warm", {Bound::AtMost, 2}},       //
    {"search_first_vs_warm", {Bound::AtMost, 2}},                       //
    {"search_miss_ms", {Bound::AtMost, 5}},                             //
    {"search_rare_ms", {Bound::AtMost, 5}},                             //
    {"search_short_miss_ms", {Bound::AtMost, 5}},                       //
    {"search_wildcard_miss_ms", {Bound::AtMost, 5}},                    //
    {"search_speedup", {Bound::AtLeast, 4}},                            //
    {"startup_ms", {Bound::AtMost, 1000}},
    {"template_refusal_ms", {Bound::AtMost, 2000}},
};

bool isMet(const Target &target, double value)
{
    // The limit itself is still met, on either side: 250 passes a target of at most 250, and 4 one
    // of at least 4. So a limit of 0, as for fault_lost, allows none at all. A value that is not a
    // number (NaN) compares false both ways and misses.
    return target.bound == Bound::AtMost ? value <= target.limit : value >= target.limit;
}

QString verdictOn(const std::string &name, double value)
{
    const auto found = targets.find(name);
    if (found == targets.end())
        return {};
    const auto [bound, limit] = found->second;
    return QString("at %1 %2%3")
        .arg(bound == Bound::AtMost ? "most" : "least")
        .arg(limit)
        .arg(isMet(found->second, value) ? "" : ": MISSED");
}

// Shares the top level of the object with the names of the figures, so no figure may be called
// this.
const std::string spreadsKey = "spreads";

// Those of a figure's rounds, and how far the most is above the least.
QString spreadOf(const Json &figures, const std::string &name)
{
    // Both levels are checked first, as at() throws on a missing key and not every figure has a
    // spread.
    if (!figures.contains(spreadsKey) || !figures.at(spreadsKey).contains(name))
        return {};
    const Json &spread = figures.at(spreadsKey).at(name);
    const auto least = spread.value("least", 0.0);
    const auto most = spread.value("most", 0.0);
    // A least of 2, a median of 2.5 and a most of 3 over 5 rounds give "2.000 / 2.500 / 3.000 of
    // 5, 50%". A least of 0 shows 0%, as there is nothing to divide by.
    return QString("%1 / %2 / %3 of %4, %5%")
        .arg(least, 0, 'f', 3)
        .arg(spread.value("median", 0.0), 0, 'f', 3)
        .arg(most, 0, 'f', 3)
        .arg(spread.value("rounds", 0.0))
        .arg(least == 0 ? 0 : (most - least) / std::abs(least) * 100, 0, 'f', 0);
}

} // namespace

// A counter's name alone tells where its value goes: without the mark it is a figure, and with it,
// the text before the mark is the figure and the text after it the part of its spread. A value
// given again replaces the earlier one.
void addFigure(Json &figures, const std::string &counter, double value)
{
    // The first mark splits the name, so a figure's own name must not contain it.
    const auto mark = counter.find(spreadMark);
    if (mark == std::string::npos)
        figures[counter] = value;
    else if (const std::string part = counter.substr(mark + spreadMark.size()); part == "rounds")
        figures[spreadsKey][counter.substr(0, mark)][part] = int(value);
    else
        figures[spreadsKey][counter.substr(0, mark)][part] = value;
}

void printFigures(const Json &figures)
{
    // The column widths are repeated in the format of the rows below, and both have to change
    // together.
    std::printf("\n%-44s %12s   %-22s %s\n", "Figure", "Measured", "Target", "Least / median / most of its rounds");
    for (const auto &[name, value] : figures.items()) {
        if (value.is_number())
            std::printf("%-44s %12.3f   %-22s %s\n", name.c_str(), value.get<double>(),
                        qPrintable(verdictOn(name, value)), qPrintable(spreadOf(figures, name)));
    }
}

// Works in two passes: first the measured figures against their limits, then, after a whole run
// only, the targets against what was measured.
QStringList missedFigures(const Json &figures, std::optional<Scale> wholeRun)
{
    QStringList missed;
    for (const auto &[name, value] : figures.items()) {
        if (!value.is_number())
            continue;
        if (const auto found = targets.find(name); found != targets.end() && !isMet(found->second, value))
            missed << QString::fromStdString(name);
    }
    for (const auto &name : targets | std::views::keys) {
        const bool isLarge = name.starts_with("large_");
        // After a usual run, a missing scan_growth is listed as not measured, while a missing
        // large_scan_growth is passed over; after a large run it is the other way round.
        if (wholeRun && isLarge == (*wholeRun == Scale::Large) && !figures.contains(name))
            missed << QString::fromStdString(name) + " (not measured)";
    }
    return missed;
}

void writeFigures(const Json &figures, const QString &path)
{
    // The spreads after every figure, where they do not part the figures of one measurement from the next.
    Json ordered = figures;
    if (ordered.contains(spreadsKey)) {
        // Moved out before the erase, which would destroy it, and then added anew, as assigning to
        // a key that is still there would not change its place.
        Json spreads = std::move(ordered[spreadsKey]);
        ordered.erase(spreadsKey);
        ordered[spreadsKey] = std::move(spreads);
    }
    // Writes to a temporary file that takes the place of the old one only at commit(), so a
    // failure on the way leaves the earlier figures whole.
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write((ordered.dump(2) + '\n').c_str()) < 0 || !file.commit())
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());
}

Json readFigures(const QString &path)
{
    QFile file(path);
    // Throws rather than returning an empty object, which would pass for a run that measured
    // nothing.
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());
    return parseJson(file.readAll()).value();
}
