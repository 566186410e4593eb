// The master-data download from a sandbox in a process of its own, and what SQLite alone needs for the same rows.

#include "bench/measurement.h"
#include "core/log_file.h"
#include "sandbox/sample/pharmacy.h"
#include "server/identity/identity_client.h"
#include "support/master_data/master_data_download.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <limits>

namespace {

// Of a download into an empty file, each after one from a shop of a tenth as many items and followed by the bare
// inserts of the same rows and another download of the smaller shop, so that a slow minute of the machine weighs on all
// of a round alike: each varies by a fifth and more from one round to the next, over a million items too. The download
// is set against either within each round, and by the least of the rounds. Set against the least of either over all
// the rounds, it came to 2.03 times the inserts in one run and 3.17 in the next, as the machine ran at one speed in the
// round of the quickest download and at another in that of the quickest inserts.
int downloadRoundsOf(const benchmark::State &state)
{
    return itemCountOf(state) > usualItemCount ? 3 : 5;
}

// Until the look-ups that a download changed are ready again, which the worker does after it, so that the inserts
// alone run beside nothing of the client's.
void waitUntilPrepared(TestDatabase &db)
{
    while (db.controller.database().isPreparing())
        QTest::qWait(1);
}

class SandboxProcess
{
public:
    explicit SandboxProcess(int items)
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/dodorav-sandbox",
                        {"--items", QString::number(items)});
        while (!m_welcome.contains("is ready")) {
            if (!m_process.waitForReadyRead(-1))
                throw std::runtime_error("The sandbox did not start.");
            m_welcome += m_process.readAllStandardOutput();
        }
    }

    ~SandboxProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    Credentials signIn(ApiCalls &calls) const
    {
        const QUrl site(QRegularExpression(R"(Site: (\S+))").match(m_welcome).captured(1));
        const LoginResult user = resultOf(IdentityClient(calls).logIn("cashier", sandbox::password, site, "bench"));
        return {site, std::get<SuccessfulLoginResult>(user).token};
    }

private:
    QProcess m_process;
    QString m_welcome;
};

struct Timing
{
    double seconds = 0;
    double longestStallMs = 0;
};

Timing timeDownload(TestConnection &connection, TestDatabase &db, const Credentials &credentials)
{
    Timing timing;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.callOnTimeout([&] {
        timing.longestStallMs = std::max(timing.longestStallMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.start();
    });

    // As when the session opens: on an empty file the look-ups are ready at once, and follow what is downloaded.
    db.controller.prepareLookups();
    waitUntilPrepared(db);
    MasterDataLoader loader(loaderDependencies(connection, db, credentials), sandbox::sample::mainCounter);
    sinceTick.start();
    ticks.start(1ms);
    timing.seconds = millisecondsOf([&] { QCoro::waitFor(loader.load(true)); }) / 1000;
    requireCompleted(loader);
    return timing;
}

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

struct TableContents
{
    std::string name;
    int columnCount = 0;
    // Row after row.
    std::vector<Value> values;
};

Value toValue(const SQLite::Column &column)
{
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    return column.isNull() ? Value() : column.getString();
}

TableContents readTable(SQLite::Database &file, const std::string &name)
{
    SQLite::Statement rows(file, "SELECT * FROM " + name);
    TableContents table{name, rows.getColumnCount()};
    while (rows.executeStep()) {
        for (int column = 0; column < table.columnCount; ++column)
            table.values.push_back(toValue(rows.getColumn(column)));
    }
    return table;
}

void insertTable(SQLite::Database &file, const TableContents &table)
{
    const std::string marks = QString("?, ").repeated(table.columnCount).chopped(2).toStdString();
    SQLite::Statement insert(file, "INSERT OR REPLACE INTO " + table.name + " VALUES (" + marks + ")");
    int position = 0;
    for (const Value &value : table.values) {
        ++position;
        if (const auto *text = std::get_if<std::string>(&value))
            insert.bindNoCopy(position, *text);
        else if (const auto *whole = std::get_if<std::int64_t>(&value))
            insert.bind(position, *whole);
        else if (const auto *number = std::get_if<double>(&value))
            insert.bind(position, *number);
        else
            insert.bind(position);

        if (position == table.columnCount) {
            insert.exec();
            insert.reset();
            position = 0;
        }
    }
}

// Prepared inserts of all the rows into an empty file of the same schema, from memory and in one transaction: the
// quicker of two, each begun once what was written before has reached the disk.
double bareInsertSeconds(TestDatabase &filled)
{
    std::vector<TableContents> tables;
    {
        TestDatabase empty;
        SQLite::Database source(filled.path().toStdString());
        for (const QString &name :
             empty.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))
            tables.push_back(readTable(source, name.toStdString()));
    }
    double least = std::numeric_limits<double>::infinity();
    for (int time = 0; time < 2; ++time) {
        TestDatabase empty;
        // Opens the file, with its schema.
        empty.rows("SELECT 1");
        SQLite::Database target(empty.path().toStdString(), SQLite::OPEN_READWRITE);
        waitUntilWrittenOut();
        least = std::min(least, millisecondsOf([&] {
                             SQLite::Transaction transaction(target);
                             for (const TableContents &table : tables)
                                 insertTable(target, table);
                             transaction.commit();
                         }));
    }
    return least / 1000;
}

void download(benchmark::State &state)
{
    // The client logs to its file all the while.
    const QTemporaryDir logFolder;
    const auto log = LogFile::create(logFolder.path()).value();
    initializeLogging(LogLevel::Fine, [&log](const LogRecord &record) { log->append(record); });
    const auto endLogging = qScopeGuard([] { initializeLogging(LogLevel::Info, {}); });

    TestConnection connection;
    const SandboxProcess smallShop(itemCountOf(state) / 10);
    const SandboxProcess largeShop(itemCountOf(state));
    for (auto _ : state) {
        const Credentials smallCredentials = smallShop.signIn(connection.calls);
        const Credentials credentials = largeShop.signIn(connection.calls);
        std::optional<TestDatabase> db;
        std::vector<double> firsts;
        std::vector<double> growths;
        std::vector<double> vsFloors;
        std::vector<double> stalls;
        double peakMb = 0;
        // The shop of a tenth as many items, right before the download and right after its inserts alone, in the same
        // round.
        const auto smallDownload = [&] {
            TestDatabase smallDb;
            return timeDownload(connection, smallDb, smallCredentials).seconds;
        };
        for (int round = 0; round < downloadRoundsOf(state); ++round) {
            // What the rounds before wrote.
            waitUntilWrittenOut();
            const double smallBefore = smallDownload();
            db.emplace();
            const Timing first = timeDownload(connection, *db, credentials);
            firsts.push_back(first.seconds);
            stalls.push_back(first.longestStallMs);
            // Before the inserts alone, which hold every row in memory.
            if (round == 0)
                peakMb = peakMegabytes();
            waitUntilPrepared(*db);
            vsFloors.push_back(first.seconds / bareInsertSeconds(*db));
            waitUntilWrittenOut();
            // The quicker of the two, as the smaller downloads vary more from one to the next than the larger.
            growths.push_back(first.seconds / std::min(smallBefore, smallDownload()));
        }
        const Timing again = timeDownload(connection, *db, credentials);
        stalls.push_back(again.longestStallMs);

        const auto set = [&](const std::string &name, double value, const Spread &spread) {
            setFigure(state, figure(state, name), value, spread);
        };
        const Spread download = Spread::of(firsts);
        set("download_s", download.median, download);
        set("redownload_s", again.seconds, Spread::once(again.seconds));
        const Spread growth = Spread::of(growths);
        set("download_growth", growth.least, growth);
        // The longest pause of any download.
        const Spread stall = Spread::of(stalls);
        set("download_stall_ms", stall.most, stall);
        set("download_peak_mb", peakMb, Spread::once(peakMb));
        const Spread vsFloor = Spread::of(vsFloors);
        set("download_vs_floor", vsFloor.least, vsFloor);
    }
}
CATALOGUE_MEASUREMENT(download);

} // namespace
