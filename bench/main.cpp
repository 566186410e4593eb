// dodorav-bench [--figures FILE] [--benchmark_filter=REGEX]: runs each measurement in a process of its own.

#include "bench/figures.h"
#include "bench/measurement.h"
#include "support/base/private_display.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Followed by a measurement's name and the file for its figures.
constexpr std::string_view measureOption = "--measure";

class CounterCollector : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const auto &run : runs) {
            for (const auto &[name, counter] : run.counters)
                figures[name] = counter.value;
        }
    }

    Json figures = Json::object();
};

int measure(int &argc, char **argv)
{
    const std::string name = argv[2];
    std::optional<PrivateDisplay> display;
    std::unique_ptr<QCoreApplication> application;
    if (name.starts_with(windowPrefix)) {
        display.emplace();
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }

    CounterCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, '^' + name + '$');
    writeFigures(collector.figures, QString::fromLocal8Bit(argv[3]));
    return EXIT_SUCCESS;
}

QStringList measurementNames(const QString &filter)
{
    QProcess lister;
    lister.start(QCoreApplication::applicationFilePath(), {"--benchmark_list_tests", "--benchmark_filter=" + filter});
    lister.waitForFinished();
    return QString::fromUtf8(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

int listMeasurements(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}

int measureAll(int &argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption figuresOption("figures", "Also write the figures to <file> as JSON.", "file");
    const QCommandLineOption filterOption("benchmark_filter", "Only the measurements matching <regex>.", "regex", ".");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({figuresOption, filterOption});
    parser.process(application);

    const auto names = measurementNames(parser.value(filterOption));
    if (names.isEmpty())
        throw std::runtime_error("No measurement matches the filter.");

    const QTemporaryDir folder;
    const auto answer = folder.filePath("figures.json");
    auto figures = Json::object();
    int status = EXIT_SUCCESS;
    for (const auto &name : names) {
        std::fprintf(stderr, "Measuring %s\n", qPrintable(name));
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {measureOption.data(), name, answer}) == 0)
            figures.update(readFigures(answer));
        else
            status = EXIT_FAILURE;
    }

    printFigures(figures);
    if (parser.isSet(figuresOption))
        writeFigures(figures, parser.value(figuresOption));
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        if (argc == 4 && argv[1] == measureOption)
            return measure(argc, argv);
        if (argc > 1 && argv[1] == std::string_view("--benchmark_list_tests"))
            return listMeasurements(argc, argv);
        return measureAll(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
