// Searching and scanning in a large catalogue.

#include "bench/measurement.h"
#include "storage/items/item_search_dao.h"
#include "storage/key_index.h"
#include "storage/marked_disk.h"
#include "support/storage/item_catalogue.h"
#include "support/storage/item_view_query.h"
#include "support/storage/power_cut.h"
#include "support/storage/test_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <chrono>

namespace {

// As long as a session has been open before the cashier's first look-up.
constexpr auto sessionAge = 2s;
// Of first look-ups, each with a warm one after as long a pause. What a first look-up adds is a tenth of a millisecond
// or less, on a look-up that a pause alone lengthens by more than that and that other work of the machine lengthens in
// any round: the least of five rounds set a first scan over a million items at 1.85 times a warm one, where other runs
// set it at 0.7. Over the usual catalogue, both scans of a round take 0.6 to 0.8 ms and differ by a tenth of a
// millisecond either way, and the median of eleven rounds set a first scan at 0.96, 1.21 and 1.15 times one after a
// pause in three runs in a row. Of 21 rounds, the median set a first scan after a kill at 0.90, 1.09 and 1.04 times, as
// the rounds' own ratios lay from 0.56 to 2.23; over a million items each round waits longer for the session to open.
int pausedRoundsOf(int itemCount)
{
    return itemCount > usualItemCount ? 11 : 31;
}
// Of the first look-ups once the look-ups beside the file are lost, which have no target and whose rounds each wait
// over a million items until the keys have been filled anew.
constexpr int filledAnewRounds = 5;
// Of the warm scans over either catalogue, in turns, each round the median of many. Nine rounds set the larger against
// the smaller at 0.86 in one run and 1.34 in another; the least of 25 of either, at 0.86 and 1.12.
constexpr int scanRounds = 25;
// Of each search, and of the view it is set against, in turns. Seven of each in a row set the least speed-up at 69 in
// one run and 119 in the two before.
constexpr int searchRuns = 15;
// Of the scans during a search, each round the median of a few dozen, taken in turns with as many scans without one.
// How long a scan takes drifts from one second to the next, by as much as twice, and a run whose scans during a search
// all fell in a slow second set them at 2.2 times warm ones taken earlier in a quick one, where rounds taken in turns
// set them at 1.1 to 1.5 times those of their own second.
constexpr int duringSearchRounds = 25;
// Typed, unlike the search that readies look-ups when a session opens.
const QString firstSearch = "syrup";
// Of a few items of the catalogue, in one of any size, so that a search for it cannot fill its page.
const QString rareTitle = "Balsam 7 mg tin";
constexpr int rareCount = 3;
// A miss whose words none of the items hold, which the index of texts answers.
const QString miss = "no such item";
// A miss of nothing but wildcards of LIKE, for a text longer than any that the items hold, which the index of texts
// cannot answer, so that it reads every item.
const QString unindexedMiss = QString(80, '_');

struct Searched
{
    std::string name;
    QString text;
    // How many items it finds, where a quick answer that found more or fewer would pass for a fast search.
    std::optional<qsizetype> finds = std::nullopt;
};

std::vector<Searched> searchesOf(int itemCount)
{
    return {
        {"empty", ""},
        {"word", "syrup"},
        {"rare", rareTitle, rareCount},
        {"barcode", ItemCatalogue::item(itemCount / 2 + 5).barcodes.front()},
        {"miss", miss, 0},
        // Wildcards of LIKE between pieces, each of which some items hold.
        {"wildcard_miss", "q%z", 0},
        // Shorter than the runs of three characters that the index of texts holds, which finds it by the runs that
        // begin with it.
        {"short_miss", "qz", 0},
    };
}

ItemSearch searchFor(const QString &text)
{
    return {.filters = text.isEmpty() ? std::vector<Filter>() : standardFilters(text),
            .itemGroups = ItemCatalogue::groups(),
            .priceList = "Retail"};
}

QStringList barcodesOf(int itemCount, int scans)
{
    QStringList barcodes;
    for (int number = 0; barcodes.size() < scans;) {
        number = (number + 7919) % itemCount;
        barcodes << ItemCatalogue::item(number).barcodes.front();
    }
    return barcodes;
}

// Without giving up the processor, whose return would take longer than the time waited for.
void spinFor(std::chrono::duration<double, std::milli> time)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(time);
    while (std::chrono::steady_clock::now() < end) {
    }
}

// A look-up that is quick because it found nothing would pass for a fast one.
void scanFor(const POSItemRepository &repository, const QString &barcode)
{
    if (!resultOf(repository.tryFindByBarcode("Retail", barcode)))
        throw std::runtime_error("A scan of " + barcode.toStdString() + " found nothing.");
}

void searchTyped(const POSItemRepository &repository)
{
    if (resultOf(repository.searchItems(searchFor(firstSearch))).empty())
        throw std::runtime_error("The search for \"" + firstSearch.toStdString() + "\" found nothing.");
}

double scanMilliseconds(const POSItemRepository &repository, int itemCount, int scans)
{
    const QStringList barcodes = barcodesOf(itemCount, scans);
    auto barcode = barcodes.begin();
    return medianMilliseconds(scans, [&] { scanFor(repository, *barcode++); });
}

// A site's file, and the session that has it open, until it is closed as when the till is quit.
class Site
{
public:
    explicit Site(int itemCount) : m_itemCount(itemCount)
    {
        open();
        m_storing = millisecondsOf([&] { store(); }) / 1000;
    }

    // The catalogue, with a few of its items retitled as no other item is.
    void store()
    {
        ItemCatalogue::store(repository(), m_itemCount);
        std::vector<POSItem> rare;
        for (int number = m_itemCount / 2; std::ssize(rare) < rareCount; number += 997) {
            POSItem item = ItemCatalogue::item(number);
            if (!ItemCatalogue::isPlain(item))
                continue;
            item.title = rareTitle;
            rare.push_back(std::move(item));
        }
        resultOf(repository().saveItems(std::move(rare)));
    }

    void open()
    {
        m_directory.emplace(m_folder.path(), m_prompts);
        m_controller.emplace(*m_directory, QUrl("https://shop.example.com"), m_clock);
    }

    void close()
    {
        m_controller.reset();
        m_directory.reset();
    }

    // Closed, and then opened by a till in a process of its own, which changes a barcode and is killed.
    void killAfterWriting()
    {
        close();
        QProcess till;
        till.start(QCoreApplication::applicationFilePath(), {untilKilledOption.data(), m_folder.path()});
        QByteArray told;
        while (!told.contains("written")) {
            if (!till.waitForReadyRead(-1))
                throw std::runtime_error("The till that was to be killed did not write.");
            told += till.readAllStandardOutput();
        }
        till.kill();
        till.waitForFinished();
    }

    // Closed, and then opened by a till in a process of its own over the tests' disk that can lose its power, which
    // changes a barcode and loses its power over a second later, and with it every write that it did not sync. The
    // system then starts anew, as the note of the session tells. Only the disk's bytes are taken back: the system's
    // cache still holds the files, as it would not after a real cut, so a first look-up here reads the copy warm.
    void cutPowerAfterWriting()
    {
        close();
        QProcess till;
        till.start(QCoreApplication::applicationFilePath(), {untilPowerCutOption.data(), m_folder.path()});
        if (!till.waitForFinished(-1) || till.exitStatus() != QProcess::CrashExit
            || !till.readAllStandardOutput().contains("written"))
            throw std::runtime_error("The till that was to lose its power did not write: "
                                     + till.readAllStandardError().toStdString());
    }

    // Whether the session took the look-ups kept beside the file, rather than filling them anew.
    bool usesKept()
    {
        return !resultOf(database().read([](Connection &db) {
                    return db.value<QString>("SELECT file FROM pragma_database_list WHERE name = 'lookups'")
                        .value_or(QString());
                })).isEmpty();
    }

    // Closed as when the look-ups beside the file are lost, as on the first start or after a kill in the middle of a
    // change to them, after which they are filled anew.
    void closeWithoutKeeping()
    {
        const QString path = database().path();
        close();
        for (const QString &kept : QDir(QFileInfo(path).absolutePath()).entryList({"*-lookups*"}))
            QFile::remove(QFileInfo(path).absolutePath() + '/' + kept);
    }

    POSDatabaseController &controller() { return *m_controller; }
    POSDatabase &database() { return m_controller->database(); }
    POSItemRepository repository() { return m_controller->getPOSItemRepository(); }
    const ManualClock &clock() const { return m_clock; }
    int itemCount() const { return m_itemCount; }
    double storingSeconds() const { return m_storing; }

private:
    QTemporaryDir m_folder;
    ManualClock m_clock;
    RecordedPrompts m_prompts;
    std::optional<DatabaseDirectory> m_directory;
    std::optional<POSDatabaseController> m_controller;
    int m_itemCount;
    double m_storing = 0;
};

class Measurement
{
public:
    Measurement(benchmark::State &state, Site &site) : m_state(state), m_site(site) {}

    void set(const std::string &name, double value) { m_state.counters[figure(m_state, name)] = value; }
    void set(const std::string &name, double value, const Spread &spread)
    {
        setFigure(m_state, figure(m_state, name), value, spread);
    }

    void measureSearch()
    {
        const auto repository = m_site.repository();
        const auto today = m_site.clock().now().toUTC().date().toString(Qt::ISODate);
        std::optional<std::pair<double, Spread>> lowest;
        for (const auto &[name, text, finds] : searchesOf(m_site.itemCount())) {
            const ItemSearch search = searchFor(text);
            if (const auto found = std::ssize(resultOf(repository.searchItems(search))); finds && found != *finds)
                throw std::runtime_error("The search for \"" + text.toStdString() + "\" finds " + std::to_string(found)
                                         + " items, not " + std::to_string(*finds) + '.');
            const auto askView = [&](Connection &connection) { return searchItemView(connection, search, today); };
            // In turns, so that a slow second of the machine weighs on both sides of the speed-up alike. The view takes
            // seconds over the large catalogue.
            const int viewRuns = m_site.itemCount() > usualItemCount ? 1 : searchRuns;
            std::vector<double> viewMs;
            std::vector<double> ownMs;
            for (int run = 0; run < searchRuns; ++run) {
                if (run < viewRuns)
                    viewMs.push_back(millisecondsOf([&] { resultOf(m_site.database().read(askView)); }));
                ownMs.push_back(millisecondsOf([&] { resultOf(repository.searchItems(search)); }));
            }
            const Spread view = Spread::of(std::move(viewMs));
            const Spread own = Spread::of(std::move(ownMs));
            set("search_" + name + "_ms", own.median, own);
            set("search_" + name + "_view_ms", view.median, view);
            if (const double speedup = view.least / own.least; !lowest || speedup < lowest->first)
                lowest.emplace(speedup, view.over(own.least));
        }
        set("search_speedup", lowest->first, lowest->second);
    }

    // Taking turns, so that other load on the machine weighs on both alike.
    void measureScan(const POSItemRepository &smaller, int smallerCount)
    {
        std::vector<double> largeMs;
        std::vector<double> growths;
        for (int round = 0; round < scanRounds; ++round) {
            largeMs.push_back(scanMilliseconds(m_site.repository(), m_site.itemCount(), 500));
            growths.push_back(largeMs.back() / scanMilliseconds(smaller, smallerCount, 500));
        }
        const Spread large = Spread::of(std::move(largeMs));
        set("scan_ms", large.least, large);
        // Each round against the smaller catalogue's right after it, where the least of either could fall in a second
        // of its own, and by the median of those rounds, as either of a round may be the one lengthened.
        const Spread growth = Spread::of(std::move(growths));
        set("scan_growth", growth.median, growth);
    }

    // A scan while a search that finds nothing runs, asked for at moments spread over the search, so that it comes
    // while the search runs rather than before it begins, set against the same scans without a search in the rounds
    // between. Each round's median against that of the scans alone right before it, and by the median of those
    // rounds: the least of either's rounds set the scans during a search at 2.03 times a warm one where the median of
    // the rounds of either came to 1.4, as one round alone fell in a quick second.
    void measureScanDuringSearch(const std::string &name, const QString &text, int rounds)
    {
        const auto repository = m_site.repository();
        const ItemSearch search = searchFor(text);
        if (!resultOf(repository.searchItems(search)).empty())
            throw std::runtime_error("The search that should find nothing finds items.");
        const double searchMs = medianMilliseconds(7, [&] { resultOf(repository.searchItems(search)); });
        const QStringList barcodes = barcodesOf(m_site.itemCount(), 51);
        std::vector<double> alone;
        std::vector<double> medians;
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) {
            auto next = barcodes.begin();
            alone.push_back(medianMilliseconds(int(barcodes.size()), [&] { scanFor(repository, *next++); }));
            std::vector<double> times;
            for (const QString &barcode : barcodes) {
                auto searching = repository.searchItems(search);
                spinFor(std::chrono::duration<double, std::milli>(searchMs) * (double(times.size()) + 0.5)
                        / double(barcodes.size()));
                times.push_back(millisecondsOf([&] { scanFor(repository, barcode); }));
                resultOf(std::move(searching));
            }
            medians.push_back(medianOf(std::move(times)));
            ratios.push_back(medians.back() / alone.back());
        }
        const Spread during = Spread::of(std::move(medians));
        const Spread warm = Spread::of(std::move(alone));
        set("scan_during_" + name + "_ms", during.least, during);
        set("scan_without_" + name + "_ms", warm.least, warm);
        const Spread vsWarm = Spread::of(std::move(ratios));
        set("scan_during_" + name + "_vs_warm", vsWarm.median, vsWarm);
    }

    // All the keys at once, and nothing else, as when a look-up cannot do without them.
    void measureKeys()
    {
        m_site.closeWithoutKeeping();
        m_site.open();
        set("keys_fill_s", millisecondsOf([&] {
                               resultOf(m_site.database().read([](Connection &db) {
                                   for (const KeyIndex &index : KeyIndex::all()) {
                                       while (!index.prepare(db)) {
                                       }
                                   }
                               }));
                           }) / 1000);
    }

    // How long a session that is started again takes to check the look-ups it keeps against the rows, until which
    // every look-up reads the rows, and then to ready the rest of its work, as it does as soon as it opens.
    void measureChecks()
    {
        const QString kept = m_site.database().path() + "-lookups";
        m_site.close();
        // What opening the kept look-ups adds to it, before anything of them answers: reading and hashing all of them.
        set("lookups_sum_check_ms", millisecondsOf([&] {
                if (!MarkedDisk::isAsNoted(kept))
                    throw std::runtime_error("The look-ups kept at closing are not as noted.");
            }));
        m_site.open();
        set("lookups_check_s", millisecondsOf([&] {
                                   m_site.controller().prepareLookups();
                                   while (m_site.database().isPreparing())
                                       QTest::qWait(1);
                               }) / 1000);
    }

    // The median of the rounds, and the least of them.
    void setRounds(const std::string &name, const std::vector<double> &times)
    {
        const Spread spread = Spread::of(times);
        set(name + "_ms", spread.median, spread);
        set(name + "_least_ms", spread.least);
    }

    // Leaves the session alone for as long as a till is left before its first look-up, and then wakes the worker and
    // the processor with an operation that reads nothing, and keeps how long that took. Waking them takes longer than
    // a warm scan, and varies from one pause to the next by about as much, whether the look-up after it is a first one
    // or not, so that look-up is timed alone. A worker that is still readying look-ups is awake, and the operation
    // would stop that work in the look-up's place, so it is then not woken.
    void pause()
    {
        QTest::qWait(std::chrono::milliseconds(sessionAge).count());
        if (m_site.database().isPreparing())
            return;
        m_wakings.push_back(millisecondsOf([&] { resultOf(m_site.database().read([](Connection &) {})); }));
    }

    // The first look-ups of a session that has been open a while, each after the one before it has ended: as when
    // the till is started again, after it was killed, after a power cut, and when the look-ups were lost and have to
    // be filled anew. Each is set against a warm one after the same pause, so that the pause lengthens both alike: the
    // same look-up once more, in the same round, after a pause as long. A look-up after a pause takes longer than one
    // of many in a row, and by as much more in one second as in the next, so each round holds both and gives their
    // ratio. By the mean of the middle half of the rounds' ratios, as other work of the machine may lengthen either
    // look-up of a round: what a first one adds, a tenth of a millisecond or less, is no more than what varies from one
    // round to the next, and the difference between the least of either, set against a warm scan of 0.2 ms, came to
    // 0.25, 0.56 and 1.49 times one in three runs in a row.
    void measureFirstUse()
    {
        enum class Ended { Closed, Killed, PowerCut, LookupsLost };
        struct Rounds
        {
            std::vector<double> first;
            std::vector<double> paused;
        };
        const auto firstUse = [&](Ended ended, const std::function<void(const POSItemRepository &)> &lookUp) {
            Rounds rounds;
            const int count = ended == Ended::LookupsLost ? filledAnewRounds : pausedRoundsOf(m_site.itemCount());
            for (int round = 0; round < count; ++round) {
                // What the rounds before wrote, the look-ups filled anew above all, has reached the disk, so that the
                // system writing it out weighs on none of these look-ups. What this round's end writes has not.
                waitUntilWrittenOut();
                if (ended == Ended::LookupsLost)
                    m_site.closeWithoutKeeping();
                else if (ended == Ended::PowerCut)
                    m_site.cutPowerAfterWriting();
                else if (ended == Ended::Killed)
                    m_site.killAfterWriting();
                else
                    m_site.close();
                m_site.open();
                // Which a power cut after the last commit to them leaves whole, and which these figures are of.
                if (ended == Ended::PowerCut && !m_site.usesKept())
                    throw std::runtime_error("The look-ups were filled anew after a power cut that came after their "
                                             "last commit.");
                m_site.controller().prepareLookups();
                pause();
                rounds.first.push_back(millisecondsOf([&] { lookUp(m_site.repository()); }));
                // Whatever the first look-up fills in is kept for the next session.
                while (m_site.database().isPreparing())
                    QTest::qWait(10);
                pause();
                rounds.paused.push_back(millisecondsOf([&] { lookUp(m_site.repository()); }));
                // Checked against the rows, or failing a read, the copy would have been given up, and the figures
                // would be of look-ups filled anew.
                if (ended == Ended::PowerCut && !m_site.usesKept())
                    throw std::runtime_error("The look-ups kept were given up after a power cut that came after their "
                                             "last commit.");
            }
            return rounds;
        };
        const QString barcode = firstBarcode();
        const auto scan = [&](const POSItemRepository &repository) { scanFor(repository, barcode); };
        const auto against = [&](const std::string &name, const Rounds &rounds) {
            setRounds(name, rounds.first);
            setRounds(name + "_paused", rounds.paused);
            std::vector<double> ratios;
            for (std::size_t round = 0; round < rounds.first.size(); ++round)
                ratios.push_back(rounds.first[round] / rounds.paused[round]);
            set(name + "_vs_warm", middleMeanOf(ratios), Spread::of(ratios));
        };
        for (const auto &[ended, after] :
             {std::pair(Ended::LookupsLost, "_filled_anew"), std::pair(Ended::PowerCut, "_after_power_cut"),
              std::pair(Ended::Killed, "_after_kill"), std::pair(Ended::Closed, "")}) {
            against(std::string("scan_first") + after, firstUse(ended, scan));
            against(std::string("search_first") + after, firstUse(ended, searchTyped));
        }
        if (!m_wakings.empty())
            set("waking_after_pause_ms", medianOf(m_wakings));
    }

private:
    // The one that the warm scans began with.
    QString firstBarcode() const { return barcodesOf(m_site.itemCount(), 1).front(); }

private:
    benchmark::State &m_state;
    Site &m_site;
    // How long each pause's waking took.
    std::vector<double> m_wakings;
};

void itemLookup(benchmark::State &state)
{
    addCacheCounters();
    const int itemCount = itemCountOf(state);
    Site site(itemCount);
    const int smallerCount = itemCount / 10;
    TestDatabase smallerSite;
    const auto smaller = smallerSite.controller.getPOSItemRepository();
    ItemCatalogue::store(smaller, smallerCount);
    for (auto _ : state) {
        Measurement measurement(state, site);
        measurement.set("item_save_s", site.storingSeconds());
        measurement.set("item_resave_s", millisecondsOf([&] { site.store(); }) / 1000);
        // As at the till, where the keys of look-ups are readied when the session opens.
        POSDatabase &db = site.database();
        measurement.set("lookups_prepare_s", millisecondsOf([&] {
                                                 site.controller().prepareLookups();
                                                 // Longer than a test waits for anything over the large catalogue.
                                                 while (db.isPreparing())
                                                     QTest::qWait(10);
                                             }) / 1000);
        measurement.set("text_index_mb", double(resultOf(db.read(&ItemSearchDAO::textsSize))) / (1024 * 1024));
        measurement.set("lookup_store_mb", resultOf(db.read([](Connection &connection) {
                                               return connection.value<double>(
                                                   "SELECT page_count * page_size / 1048576.0 FROM "
                                                   "pragma_page_count('lookups'), pragma_page_size('lookups')");
                                           })).value_or(0));
        measurement.measureSearch();
        measurement.measureScan(smaller, smallerCount);
        measurement.measureScanDuringSearch("search", miss, duringSearchRounds);
        // Not a search that the till makes, but the longest there is.
        measurement.set("search_unindexed_miss_ms", medianMilliseconds(7, [&] {
                            resultOf(site.repository().searchItems(searchFor(unindexedMiss)));
                        }));
        // Without a target, and a second a scan over the large catalogue.
        measurement.measureScanDuringSearch("unindexed_search", unindexedMiss, 1);
        // After the searches and scans, which have filled the caches as far as they go.
        measurement.set("lookups_cache_mb", double(resultOf(db.read([](Connection &connection) {
                                                       return connection.value<qint64>("SELECT cache_used()");
                                                   })).value_or(0))
                                                / (1024 * 1024));
        measurement.measureKeys();
        measurement.measureFirstUse();
        measurement.measureChecks();
    }
}
CATALOGUE_MEASUREMENT(itemLookup);

} // namespace

int openUntilKilled(int &argc, char **argv)
{
    const bool losesPower = argv[1] == untilPowerCutOption;
    // Before SQLite opens anything.
    if (losesPower)
        installPowerCutDisk();
    const QCoreApplication application(argc, argv);
    ManualClock clock;
    RecordedPrompts prompts;
    DatabaseDirectory directory(QString::fromLocal8Bit(argv[2]), prompts);
    POSDatabaseController controller(directory, QUrl("https://shop.example.com"), clock);
    // What a download does to an item whose barcode stays, which writes to the look-ups too.
    resultOf(controller.database().write(
        [](Connection &db) { db.execute("UPDATE POSItemBarcodeEntity SET barcode = barcode WHERE rowid = 1"); }));
    std::fputs("written\n", stdout);
    std::fflush(stdout);
    if (losesPower) {
        QTest::qWait(1100);
        cutPower();
    }
    for (;;)
        QTest::qWait(1000);
}
