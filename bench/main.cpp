// dodorav-bench [--figures FILE] [--benchmark_filter=REGEX] [large]: runs each measurement in a process of its own,
// and fails when one fails or a figure misses its target.
//
// To see it fail, DODORAV_BENCH_SLOW_LOOKUPS_MS=N makes every look-up in SQLite wait N ms before it runs.

#include "bench/figures.h"
#include "bench/measurement.h"
#include "support/base/private_display.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <sqlite3.h>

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
                addFigure(figures, name, counter.value);
        }
    }

    Json figures = Json::object();
};

const int slowLookUpMs = qEnvironmentVariableIntValue("DODORAV_BENCH_SLOW_LOOKUPS_MS");

// On each connection that opens from now on: a query outside a write waits before it runs.
void slowLookUps()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3 *database, char **, const sqlite3_api_routines *) {
        return sqlite3_trace_v2(
            database, SQLITE_TRACE_STMT,
            [](unsigned, void *, void *statement, void *) {
                const auto query = static_cast<sqlite3_stmt *>(statement);
                const bool isLookUp = sqlite3_stmt_readonly(query) != 0 && sqlite3_column_count(query) > 0
                                      && sqlite3_txn_state(sqlite3_db_handle(query), "main") != SQLITE_TXN_WRITE;
                if (isLookUp)
                    QThread::msleep(slowLookUpMs);
                return 0;
            },
            nullptr);
    }));
}

int measure(int &argc, char **argv)
{
    const std::string name = argv[2];
    if (slowLookUpMs > 0)
        slowLookUps();
    std::optional<PrivateDisplay> display;
    std::unique_ptr<QCoreApplication> application;
    if (name.starts_with(windowPrefix)) {
        display.emplace();
        // As on a till, where Qt Quick draws on a thread of its own. A till has a graphics card to draw with; here the
        // frames are painted in software, and only where they changed. Software OpenGL would paint the whole window for
        // each frame, up to a tenth of a second on a loaded computer, and the window's thread waits for the frame in
        // hand before it can give the next.
        qputenv("QSG_RENDER_LOOP", "threaded");
        qputenv("QT_QUICK_BACKEND", "software");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }

    CounterCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, '^' + name + '$');
    writeFigures(collector.figures, QString::fromLocal8Bit(argv[3]));
    return EXIT_SUCCESS;
}

// Those over the large catalogue only when asked for.
QStringList measurementNames(const QString &filter, bool isLarge)
{
    QProcess lister;
    lister.start(QCoreApplication::applicationFilePath(), {"--benchmark_list_tests", "--benchmark_filter=" + filter});
    lister.waitForFinished();
    QStringList names = QString::fromUtf8(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    names.removeIf([isLarge](const QString &name) { return name.contains(largeMark.data()) != isLarge; });
    return names;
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
    parser.addPositionalArgument("large", "Over a catalogue of a million items instead.", "[large]");
    parser.process(application);
    const QStringList scale = parser.positionalArguments();
    if (scale.size() > 1 || (scale.size() == 1 && scale.front() != "large"))
        parser.showHelp(EXIT_FAILURE);

    const auto names = measurementNames(parser.value(filterOption), !scale.isEmpty());
    if (names.isEmpty())
        throw std::runtime_error("No measurement matches the filter.");

    const QTemporaryDir folder;
    const auto answer = folder.filePath("figures.json");
    auto figures = Json::object();
    int status = EXIT_SUCCESS;
    for (const auto &name : names) {
        std::fprintf(stderr, "Measuring %s\n", qPrintable(name));
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {measureOption.data(), name, answer}) == 0) {
            figures.update(readFigures(answer), true);
        } else {
            std::fprintf(stderr, "%s failed\n", qPrintable(name));
            status = EXIT_FAILURE;
        }
    }

    printFigures(figures);
    if (parser.isSet(figuresOption))
        writeFigures(figures, parser.value(figuresOption));
    const auto wholeRun =
        parser.isSet(filterOption) ? std::nullopt : std::optional(scale.isEmpty() ? Scale::Usual : Scale::Large);
    if (const QStringList missed = missedFigures(figures, wholeRun); !missed.isEmpty()) {
        // After the figures, also where both go to one file.
        std::fflush(stdout);
        std::fprintf(stderr, "\nMissed: %s\n", qPrintable(missed.join(", ")));
        status = EXIT_FAILURE;
    }
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        if (argc == 4 && argv[1] == measureOption)
            return measure(argc, argv);
        if (argc == 3 && (argv[1] == untilKilledOption || argv[1] == untilPowerCutOption))
            return openUntilKilled(argc, argv);
        if (argc > 1 && argv[1] == std::string_view("--benchmark_list_tests"))
            return listMeasurements(argc, argv);
        return measureAll(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
