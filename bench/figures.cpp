#include "bench/figures.h"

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

} // namespace

void printFigures(const Json &figures)
{
    std::printf("\n%-32s %12s   %s\n", "Figure", "Measured", "Target");
    for (const auto &[name, value] : figures.items())
        std::printf("%-32s %12.3f   %s\n", name.c_str(), value.get<double>(), qPrintable(verdictOn(name, value)));
}

QStringList missedFigures(const Json &figures, std::optional<Scale> wholeRun)
{
    QStringList missed;
    for (const auto &[name, value] : figures.items()) {
        if (const auto found = targets.find(name); found != targets.end() && !isMet(found->second, value))
            missed << QString::fromStdString(name);
    }
    for (const auto &name : targets | std::views::keys) {
        const bool isLarge = name.starts_with("large_");
        if (wholeRun && isLarge == (*wholeRun == Scale::Large) && !figures.contains(name))
            missed << QString::fromStdString(name) + " (not measured)";
    }
    return missed;
}

void writeFigures(const Json &figures, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write((figures.dump(2) + '\n').c_str()) < 0 || !file.commit())
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());
}

Json readFigures(const QString &path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());
    return parseJson(file.readAll()).value();
}
