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

namespace {

// Of inserting the rows alone, against which the download is set by the median.
constexpr int floorRounds = 3;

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
    while (db.controller.database().isPreparing())
        QTest::qWait(1);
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

// Prepared inserts of all the rows into an empty file of the same schema, from memory and in one transaction.
double bareInsertSeconds(TestDatabase &filled)
{
    TestDatabase empty;
    SQLite::Database source(filled.path().toStdString());
    std::vector<TableContents> tables;
    for (const QString &name :
         empty.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))
        tables.push_back(readTable(source, name.toStdString()));

    SQLite::Database target(empty.path().toStdString(), SQLite::OPEN_READWRITE);
    const double milliseconds = millisecondsOf([&] {
        SQLite::Transaction transaction(target);
        for (const TableContents &table : tables)
            insertTable(target, table);
        transaction.commit();
    });
    return milliseconds / 1000;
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
        TestDatabase smallDb;
        const Timing small = timeDownload(connection, smallDb, smallShop.signIn(connection.calls));

        TestDatabase db;
        const Credentials credentials = largeShop.signIn(connection.calls);
        const Timing first = timeDownload(connection, db, credentials);
        const Timing again = timeDownload(connection, db, credentials);

        // A download of a million items takes most of a minute, so each is made once; the longest pause is that of
        // either.
        const auto set = [&](const std::string &name, double value, const Spread &spread) {
            setFigure(state, figure(state, name), value, spread);
        };
        const auto once = [&](const std::string &name, double value) { set(name, value, Spread::once(value)); };
        once("download_s", first.seconds);
        once("redownload_s", again.seconds);
        once("download_growth", first.seconds / small.seconds);
        const Spread stalls = Spread::of({first.longestStallMs, again.longestStallMs});
        set("download_stall_ms", stalls.most, stalls);
        once("download_peak_mb", peakMegabytes());
        // Inserting the rows alone varies by a fifth and more from one round to the next, over a million items too.
        std::vector<double> againstFloors;
        for (int round = 0; round < floorRounds; ++round)
            againstFloors.push_back(first.seconds / bareInsertSeconds(db));
        const Spread vsFloor = Spread::of(againstFloors);
        set("download_vs_floor", vsFloor.median, vsFloor);
    }
}
CATALOGUE_MEASUREMENT(download);

} // namespace
