#include "bench/figures.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <map>

namespace {

enum class Bound { AtMost, AtLeast };

struct Target
{
    Bound bound;
    double limit;
};

const std::map<std::string, Target> targets{
    {"cart_growth", {Bound::AtMost, 3}},            //
    {"download_growth", {Bound::AtMost, 15}},       //
    {"download_peak_mb", {Bound::AtMost, 400}},     //
    {"download_s", {Bound::AtMost, 15}},            //
    {"download_stall_ms", {Bound::AtMost, 50}},     //
    {"download_vs_floor", {Bound::AtMost, 10}},     //
    {"fault_doubled", {Bound::AtMost, 0}},          //
    {"fault_kills", {Bound::AtLeast, 1000}},        //
    {"fault_lost", {Bound::AtMost, 0}},             //
    {"fault_power_cuts", {Bound::AtLeast, 200}},    //
    {"fault_sales", {Bound::AtLeast, 10000}},       //
    {"json_keys_ms", {Bound::AtMost, 250}},         //
    {"receipt_warm_vs_cold", {Bound::AtMost, 0.5}}, //
    {"redownload_s", {Bound::AtMost, 15}},          //
    {"sales_rss_mb", {Bound::AtMost, 400}},         //
    {"scan_growth", {Bound::AtMost, 2}},            //
    {"scan_to_line_ms", {Bound::AtMost, 16}},       //
    {"search_speedup", {Bound::AtLeast, 4}},        //
    {"startup_ms", {Bound::AtMost, 1000}},          //
    {"template_refusal_ms", {Bound::AtMost, 2000}},
};

QString verdictOn(const std::string &name, double value)
{
    const auto found = targets.find(name);
    if (found == targets.end())
        return {};
    const auto [bound, limit] = found->second;
    const bool isMet = bound == Bound::AtMost ? value <= limit : value >= limit;
    return QString("at %1 %2%3").arg(bound == Bound::AtMost ? "most" : "least").arg(limit).arg(isMet ? "" : ": MISSED");
}

} // namespace

void printFigures(const Json &figures)
{
    std::printf("\n%-32s %12s   %s\n", "Figure", "Measured", "Target");
    for (const auto &[name, value] : figures.items())
        std::printf("%-32s %12.3f   %s\n", name.c_str(), value.get<double>(), qPrintable(verdictOn(name, value)));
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
