/*
 * Checks that downloading master data leaves a complete local database, however the download is
 * disturbed. A load runs five steps in order: settings, items, prices, templates and customers.
 * Lists come in pages, each naming a cursor for the next, and items may come in zipped packages as
 * well. The tests interrupt, refuse or garble parts of this, then load again and compare all rows
 * with those of an undisturbed download. Each load uses a new loader, so the database is what
 * carries cursors from one run to the next.
 */
#include "services/master_data/master_data_loader.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "sandbox/documents/archives.h"
#include "sandbox/operations/downloads.h"
#include "sandbox/sample/catalogue.h"
#include "sandbox/sample/pharmacy.h"
#include "server/envelope.h"
#include "storage/customers/customer_repository.h"
#include "storage/items/item_repository.h"
#include "support/master_data/master_data_download.h"

#include <thread>

namespace sample = sandbox::sample;
using namespace std::chrono_literals;
using enum StepState;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;

namespace {

constexpr auto itemPages = "get_item_master_data";
constexpr auto pricePages = "get_item_price_master_data";
constexpr auto customerPages = "get_customer_master_data";

// Every row of the file, without its row id.
QStringList contentsOf(TestDatabase &db)
{
    QStringList contents;
    for (const QString &table :
         db.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
        // Integer keys are left out because they follow the order of insertion, which an
        // interrupted download may change without harm.
        const QStringList columns = db.rows("SELECT '`' || name || '`' FROM pragma_table_info('" + table.toStdString()
                                            + "') WHERE NOT (pk AND type = 'INTEGER')");
        // Each row starts with the name of its table, so that equal rows of two tables cannot
        // stand in for each other.
        contents << db.rows(QString("SELECT '%1', %2 FROM %1").arg(table, columns.join(", ")).toStdString());
    }
    // A SELECT without ORDER BY promises no order, so the rows are sorted before they are
    // compared.
    contents.sort();
    return contents;
}

struct MasterDataLoaderTest : testing::Test, TestConnection
{
    MasterDataLoaderTest() { shop.pageSize = 20; }
    // Applies to every test of this fixture: a violation noted by the server fails the test,
    // whatever else it checks.
    ~MasterDataLoaderTest() override { EXPECT_THAT(server.violations(), IsEmpty()); }

    MasterDataLoader &newLoader()
    {
        // emplace destroys the former loader before it builds the next, so a reference or
        // connection to the old one must not be used any longer.
        return loader.emplace(loaderDependencies(*this, db, credentials()), sample::mainCounter);
    }

    std::vector<StepState> states() const { return mapL(loader->steps(), &MasterDataStep::state); }

    std::vector<StepState> load(bool forceFullReload = false)
    {
        // Request counts in the tests therefore refer to the latest load alone.
        server.clearRequests();
        resultOf(newLoader().load(forceFullReload));
        EXPECT_TRUE(loader->isDone());
        return states();
    }

    // Runs the action at the item step's first report, when its first page or package entry is stored.
    void loadInterrupted(std::function<void()> action)
    {
        QObject::connect(&newLoader(), &MasterDataLoader::changed, [&] {
            // exchange empties action before running it, so it runs once even if it causes another
            // report itself.
            if (loader->steps()[1].total && action)
                std::exchange(action, {})();
        });
        resultOf(loader->load(false));
    }

    QStringList undisturbedContents()
    {
        // This asks the same server. Requests of the load under test must be checked before, and
        // scripted faults must be used up or cleared, or they would hit this download.
        TestDatabase other;
        downloadMasterData(*this, other, sample::mainCounter);
        return contentsOf(other);
    }

    QStringList find(const QString &text)
    {
        const auto found = resultOf(items().searchItems(
            {.filters = standardFilters(text), .itemGroups = profile().itemGroups, .priceList = priceList}));
        QStringList ids;
        for (const SearchItemResult &result : found)
            ids << result.item.id;
        return ids;
    }

    POSItemRepository items() { return db.controller.getPOSItemRepository(); }
    POSProfileData profile()
    {
        return resultOf(db.controller.getPOSProfileRepository().getProfileSettings(sample::mainCounter)).value();
    }
    static bool hasSettings(const TestDatabase &file)
    {
        return resultOf(POSCacheClient(file.controller).hasSettings(sample::mainCounter));
    }
    QStringList leftovers() const
    {
        // Everything but the files whose names start with POS- counts, such as a package that was
        // downloaded and not deleted.
        return QDir(db.folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
            .filter(QRegularExpression("^(?!POS-)"));
    }

    sandbox::Shop &shop = server.shop();
    const QString priceList = QString::fromStdString(shop.priceList);
    // Must stay above loader, which works on it: members are destroyed in reverse order.
    TestDatabase db;
    std::optional<MasterDataLoader> loader;
};

TEST_F(MasterDataLoaderTest, AFirstDownloadLeavesATillThatCanSell)
{
    sandbox::packItems(shop, 31, 10, 2);
    EXPECT_THAT(load(), Each(Completed));

    EXPECT_EQ(db.count("POSItemEntity"), shop.items.size());
    EXPECT_EQ(db.count("POSCustomerEntity"), shop.customers.size());
    EXPECT_EQ(resultOf(items().getAllTemplates()).size(), shop.templates.size());
    // Name, barcode, batch and serial must each lead to the item, so the searches cover the tables
    // stored beside the items too.
    EXPECT_THAT(find("Ibuprofen 400"), ElementsAre(sample::ibuprofen));
    EXPECT_THAT(find("6281000000014"), ElementsAre(sample::paracetamol));
    EXPECT_THAT(find("AMX-B"), ElementsAre(sample::amoxicillin));
    EXPECT_THAT(find("TH-1003"), ElementsAre(sample::thermometer));
    EXPECT_EQ(resultOf(items().getItemPrice(priceList, sample::amoxicillin, "AMX-B"))->rate, 36);
    EXPECT_EQ(resultOf(db.controller.getCustomerRepository().getCustomerById(sample::creditCustomer))->creditLimit,
              1000);

    EXPECT_EQ(profile().defaultCustomer->id, sample::walkIn);
    EXPECT_EQ(profile().receiptPrintFormat.toStdString(), shop.printFormats.receipt);
    EXPECT_EQ(profile().quotationDodoravXml->toStdString(), shop.printFormats.quotation);
    EXPECT_THAT(leftovers(), IsEmpty());
}

TEST_F(MasterDataLoaderTest, AReloadBringsOnlyWhatChangedAndAFullOneEverything)
{
    load();
    sandbox::Item &paracetamol = shop.items.change(sample::paracetamol);
    // The barcode changes its owner within one reload. The row under paracetamol has to go, or the
    // look-up below could still find the old item.
    shop.items.change(sample::ibuprofen).barcodes = std::exchange(paracetamol.barcodes, {});
    shop.items.change(sample::metformin).taxRates.begin()->second = 5;
    // Sent again with no change to its data; storing it a second time must not lose its serials.
    shop.items.change(sample::thermometer);
    shop.taxes.front().rate = 20;

    EXPECT_THAT(load(), Each(Completed));
    // The changed items fit on one page of 20, so a second request would mean that unchanged items
    // were loaded as well.
    EXPECT_EQ(server.requests(itemPages).size(), 1);
    EXPECT_EQ(resultOf(items().tryFindByBarcode(priceList, "6281000000014"))->id, sample::ibuprofen);
    EXPECT_EQ(resultOf(items().tryGetById(priceList, sample::metformin))->taxes.at(0).rate, 5);
    EXPECT_EQ(profile().taxes.at(0).rate, 20);
    EXPECT_THAT(find("TH-1003"), ElementsAre(sample::thermometer));

    // A full reload ignores the stored cursors, so the first request of each list names no page.
    // Its outcome must equal a download into an empty database, with no rows left over.
    EXPECT_THAT(load(true), Each(Completed));
    for (const char *list : {itemPages, pricePages, "get_template_master_data", customerPages})
        EXPECT_EQ(server.requests(list).front().parameter("page"), std::nullopt) << list;
    EXPECT_EQ(contentsOf(db), undisturbedContents());
}

TEST_F(MasterDataLoaderTest, ACancelDropsThePageOnItsWayButNoSerialAndResumes)
{
    // The last page has an item with a serial.
    shop.items.change(sample::paracetamol).serials = {{.id = "LATE-1"}};
    shop.items.change(sample::ibuprofen);
    // The first page holds all but two items, so the cancel finds the second page on its way.
    shop.pageSize = shop.items.size() - 2;
    loadInterrupted([this] { loader->requestCancellation(); });

    EXPECT_THAT(states(), ElementsAre(Completed, Cancelled, Cancelled, Cancelled, Cancelled));
    EXPECT_THAT(server.requests(pricePages), IsEmpty());
    // The first page stays stored and the second leaves no row, which is why the next load needs
    // only one item request.
    EXPECT_EQ(db.count("POSItemEntity"), shop.pageSize);
    EXPECT_EQ(resultOf(items().getSerialsByItemCode(sample::thermometer, "TH-1003", "")).size(), 1);
    // The settings step is Completed, but the till does not count as set up after a cancelled
    // first load. A load that reaches its end with failed steps does set it up, as a later test
    // shows.
    EXPECT_FALSE(hasSettings(db));

    EXPECT_THAT(load(), Each(Completed));
    EXPECT_EQ(server.requests(itemPages).size(), 1);
    EXPECT_EQ(contentsOf(db), undisturbedContents());
}

TEST_F(MasterDataLoaderTest, ADownloadKilledInsideAPackageResumesToTheSameRows)
{
    sandbox::packItems(shop, 1, 10, 3);
    // The files as a killed program would leave them.
    TestDatabase survivor;
    loadInterrupted([&] {
        // SQLite can keep committed rows in the -wal file until a checkpoint, so both files are
        // needed. QFile::copy does not overwrite, so nothing may open survivor before this.
        for (const char *suffix : {"", "-wal"})
            ASSERT_TRUE(QFile::copy(db.path() + suffix, survivor.path() + suffix));
    });
    // Proves that the copy was taken inside the package, with one entry stored and others still to
    // come.
    ASSERT_EQ(survivor.count("POSItemEntity"), 10);
    EXPECT_FALSE(hasSettings(survivor));

    downloadMasterData(*this, survivor, sample::mainCounter);
    // The load on db itself went on to its end, so db serves as the reference.
    EXPECT_EQ(contentsOf(survivor), contentsOf(db));
}

TEST_F(MasterDataLoaderTest, TheNextPageIsAskedForWhileOneIsStored)
{
    shop.pageSize = 2;
    // Atomic because the database worker reads it while the server's side sets it.
    std::atomic<bool> isSecondAsked = false;
    bool wasAskedBeforeFirstStored = false;
    std::optional<Task<>> holdUp;
    server.editData(
        itemPages,
        [&](Json &) {
            // The edit runs for two pages: the first starts the hold-up, the second only notes
            // that it was asked for.
            if (holdUp) {
                isSecondAsked = true;
                return;
            }
            // As the first page is answered: the worker stores nothing until the second is asked for, or a while has
            // passed.
            holdUp = db.database.write([&](Connection &) {
                // With the deadline, a loader that asks too late fails the check below instead of
                // hanging the test.
                const QDeadlineTimer deadline(3s);
                while (!isSecondAsked && !deadline.hasExpired())
                    std::this_thread::sleep_for(1ms);
                wasAskedBeforeFirstStored = isSecondAsked;
            });
        },
        2);
    EXPECT_THAT(load(), Each(Completed));
    // The worker writes wasAskedBeforeFirstStored, so it may be read only after this task has
    // ended.
    resultOf(std::move(*holdUp));
    EXPECT_TRUE(wasAskedBeforeFirstStored);
    EXPECT_EQ(contentsOf(db), undisturbedContents());
}

TEST_F(MasterDataLoaderTest, ACancelDropsAPackageOnItsWayAndItsFile)
{
    sandbox::packItems(shop, 1, 2, 1);
    loadInterrupted([this] { loader->requestCancellation(); });
    EXPECT_EQ(states()[1], Cancelled);
    // The second page was asked for while the first package was being stored. Its own package must
    // leave neither rows nor a file.
    EXPECT_EQ(server.requests(itemPages).size(), 2);
    EXPECT_EQ(db.count("POSItemEntity"), 2);
    EXPECT_THAT(leftovers(), IsEmpty());

    EXPECT_THAT(load(), Each(Completed));
    EXPECT_EQ(contentsOf(db), undisturbedContents());
}

TEST_F(MasterDataLoaderTest, AFailedStepSaysWhyAndTheOthersGoOn)
{
    server.refuse(pricePages, "Busy", "Prices are being revised");
    db.failOn("INSERT", "POSItemBarcodeEntity");
    // Items fail in the local database and prices at the server, and each step keeps its own
    // message. The steps after them still run.
    EXPECT_THAT(load(), ElementsAre(Completed, Failed, Failed, Completed, Completed));
    EXPECT_THAT(loader->steps()[1].message, ContainsText(valueOfFormat("master_data_not_saved_format", {""})));
    EXPECT_EQ(loader->steps()[2].message, "Prices are being revised");
    EXPECT_TRUE(hasSettings(db));

    db.stopFailing();
    EXPECT_THAT(load(), Each(Completed));
    EXPECT_EQ(contentsOf(db), undisturbedContents());
}

TEST_F(MasterDataLoaderTest, FirstSettingsThatCannotBeStoredFailTheirStepAndLaterOnesOutlastACancel)
{
    db.failOn("INSERT", "POSProfileSettingsEntity");
    EXPECT_THAT(load(), ElementsAre(Failed, Completed, Completed, Completed, Completed));
    db.stopFailing();
    load();

    shop.taxes.front().rate = 20;
    // The cancel comes during the items, when the settings step is over. On a till that is already
    // set up the new settings stay, so the tax is 20 and not the earlier rate.
    loadInterrupted([this] { loader->requestCancellation(); });
    EXPECT_EQ(states().back(), Cancelled);
    EXPECT_EQ(profile().taxes.at(0).rate, 20);
}

TEST_F(MasterDataLoaderTest, ABadPackageFailsTheStepAndKeepsTheCursor)
{
    sandbox::packItems(shop);
    const std::string name = shop.packages.front().fileName;
    const QByteArray good = shop.files[name];
    QByteArray damaged = good;
    // One flipped bit leaves the length unchanged, so the damage can be noticed only by reading
    // the archive.
    damaged[good.size() / 2] ^= 1;
    // In turn: no file, no archive, a damaged archive, an entry that is not valid UTF-8 after a
    // good one, and a record with nothing but an id.
    const std::vector<sandbox::Response> answers{
        sandbox::envelope(404, "NotFound", "No file"),
        {.body = "<html>"},
        {.body = damaged},
        {.body = sandbox::zipOf({{"a.json", "[]"}, {"b.json", "[\"\xff\"]"}})},
        {.body = sandbox::zipOf({{"a.json", R"([{"id": "A"}])"}})},
    };
    // Every load must ask for the same package again. Had a failure moved the cursor past it, the
    // next answer would go unused and the item step would complete.
    for (const sandbox::Response &answer : answers) {
        server.answer("/files/" + QString::fromStdString(name), answer);
        EXPECT_THAT(load(), ElementsAre(Completed, Failed, Completed, Completed, Completed));
        EXPECT_NE(loader->steps()[1].message, "");
        EXPECT_THAT(leftovers(), IsEmpty());
    }
    EXPECT_THAT(load(), Each(Completed));
    EXPECT_EQ(contentsOf(db), undisturbedContents());
}

TEST_F(MasterDataLoaderTest, APackageThatUnpacksToMoreThanAnyCatalogueIsRefusedAndKeepsTheCursor)
{
    sandbox::packItems(shop, 31, 10, 2);
    const std::string name = shop.packages.front().fileName;
    // Blanks between brackets are a valid empty list and compress to very little. Only the
    // unpacked size, 33 MiB against a limit of 32, can get this package refused.
    const std::string bomb = '[' + std::string(33 << 20, ' ') + ']';
    server.answer("/files/" + QString::fromStdString(name), {.body = sandbox::zipOf({{"a.json", bomb}})});

    EXPECT_THAT(load(), ElementsAre(Completed, Failed, Completed, Completed, Completed));
    EXPECT_EQ(loader->steps()[1].message, valueOfFormat("item_package_too_large_format", {"32"}));
    EXPECT_THAT(leftovers(), IsEmpty());
    EXPECT_THAT(load(), Each(Completed));
    EXPECT_EQ(contentsOf(db), undisturbedContents());
}

TEST_F(MasterDataLoaderTest, APackageIsReadWhateverItsEntriesAreNamedAndTheRowsBesideItAreNotLost)
{
    // Puts all items on one page, so that the package and the rows beside it share a single
    // cursor.
    shop.pageSize = 1000;
    const auto moveFirstItemIntoAPackage = [this](Json &page) {
        const Json packed = Json::array({page["items"][0]});
        // A folder, an entry without content and a name that points out of the folder must not
        // keep the one real record from being read.
        shop.files["p.zip"] = sandbox::zipOf({{"folder/", ""}, {"empty.json", ""}, {"../escape.json", packed.dump()}});
        page["items"].erase(0);
        page["package"] = "/files/p.zip";
    };
    // Needed twice: for the load that fails and for the one that repeats the page.
    server.editData(itemPages, moveFirstItemIntoAPackage, 2);
    loadInterrupted([this] {
        // A TEMP trigger works only on the connection that created it, hence the write through the
        // database that the loader uses. Installed at the first report, it comes after the packed
        // item and stops the rows beside it.
        db.database.write([](Connection &connection) {
            connection.executeScript(
                "CREATE TEMP TRIGGER full BEFORE INSERT ON POSItemEntity BEGIN SELECT RAISE(ABORT, 'full'); END");
        });
    });
    EXPECT_EQ(states()[1], Failed);
    EXPECT_EQ(db.count("POSItemEntity"), 1);

    db.execute("DROP TRIGGER full");
    EXPECT_THAT(load(), Each(Completed));
    // The page is asked for again as a whole because its cursor was not stored. Had it been stored
    // after the package, the rows beside it would be missing for good.
    EXPECT_EQ(db.count("POSItemEntity"), shop.items.size());
    EXPECT_THAT(leftovers(), IsEmpty());
}

TEST_F(MasterDataLoaderTest, ProgressCountsFromTheFirstReport)
{
    // The first report, with 200 left, is the zero point: 100 left gives (200 - 100) / 200 = 0.5,
    // and 0 left gives 1.
    for (const auto &[cursor, left] : {std::pair{"a", 200}, {"b", 100}, {"c", 0}})
        server.answerData(customerPages, {{"next_page", cursor}, {"num_left", left}, {"customers", Json::array()}});
    std::vector<double> reports;
    QObject::connect(&newLoader(), &MasterDataLoader::changed, [&] {
        if (const MasterDataStep &step = loader->steps().back(); step.total && step.state == InProgress)
            reports.push_back(step.progress);
    });
    resultOf(loader->load(false));

    EXPECT_THAT(reports, ElementsAre(0, 0.5, 1));
    // The answer to b leaves nothing to come, so the cursor c that it names is neither asked for
    // nor stored.
    EXPECT_EQ(server.lastRequest(customerPages).parameter("page"), "b");
    EXPECT_THAT(db.rows("SELECT nextCustomerPageId FROM PosMasterDataLoadStateEntity"), ElementsAre("NULL"));
}

TEST_F(MasterDataLoaderTest, APageWithoutACursorEndsItsListOrFailsIt)
{
    // The same edit ends the two lists differently: the templates complete without a next cursor,
    // while the prices fail.
    const auto dropCursor = [](Json &page) { page["next_page"] = nullptr; };
    server.editData(pricePages, dropCursor);
    server.editData("get_template_master_data", dropCursor);
    EXPECT_THAT(load(), ElementsAre(Completed, Completed, Failed, Completed, Completed));
    EXPECT_EQ(server.requests(pricePages).size(), 1);
}

TEST_F(MasterDataLoaderTest, EmptyPagesThatLeadBackToACursorFailTheirList)
{
    // Each list of cursors ends with one that was asked with before. The page after them must never be asked for.
    for (const std::vector<std::string> &cycle : {std::vector<std::string>{"a", "a"}, {"a", "b", "a"}}) {
        for (const std::string &cursor : cycle)
            server.answerData(customerPages, {{"next_page", cursor}, {"num_left", 5}, {"customers", Json::array()}});
        // Must remain unused, as the count of requests below shows; clearFaults then removes it
        // before the next round.
        server.answerData(customerPages, {{"next_page", "z"}, {"num_left", 0}, {"customers", Json::array()}});

        EXPECT_THAT(load(), ElementsAre(Completed, Completed, Completed, Completed, Failed));
        EXPECT_EQ(loader->steps().back().message, unexpectedResponse().message);
        // For a, b, a the requests name no page, then a, then b. The third answer leads back to a,
        // so three requests are the limit.
        EXPECT_EQ(server.requests(customerPages).size(), cycle.size());
        server.clearFaults();
    }
}

TEST_F(MasterDataLoaderTest, PagesThatComeNoNearerTheEndFailTheirListWhateverTheirCursors)
{
    // What each page leaves to come, how many pages are asked for, and whether the list ends. Each page names a cursor
    // that was never asked with and brings a customer that was not stored before; after them comes a last page.
    sandbox::generateCustomers(shop, 70, 1);
    // The cases ask for 62 pages of one customer in all. A further case may need more than the 70
    // generated, or its pages would bring nobody new.
    shop.pageSize = 1;
    // The figures follow from counting pages whose number is not below that of the page before;
    // the fourth such page fails the list. With 5, 6, 5, 6 these are pages 2, 4, 6 and 8, hence 8
    // requests, and with 100, 99, 100 they are pages 3, 5, 7 and 9, hence 9. A fall in between
    // does not reset the count.
    const std::vector<std::tuple<std::vector<int>, std::size_t, StepState>> cases{
        {{5, 5, 5, 5, 5, 5, 5}, 5, Failed},
        {{5, 6, 5, 6, 5, 6, 5, 6, 5, 6}, 8, Failed},
        {{100, 99, 100, 99, 100, 99, 100, 99, 100, 99}, 9, Failed},
        {{1, 2, 3, 4, 5, 6, 7}, 5, Failed},
        {{-3, -3, -3, -3, -3, -3}, 5, Failed},
        {{-3, 2, -1}, 4, Completed},
        // Records that change during the download can hold the count up for a few pages.
        {{10, 12, 11, 10, 9, 12, 11, 10, 8}, 10, Completed},
        // Records added on the server during the download leave more to come, and the pages after it go down again.
        {{100, 590, 580, 570, 560, 550}, 7, Completed},
        {{30, 20, 60, 50, 40, 30, 20, 10}, 9, Completed},
    };
    for (const auto &[counts, requests, outcome] : cases) {
        for (const int left : counts)
            server.editData(customerPages, [left](Json &page) { page["num_left"] = left; });
        // This last page is why a case that completes has one request more than it has counts.
        server.editData(customerPages, [](Json &page) { page["num_left"] = 0; });

        EXPECT_THAT(load(), ElementsAre(Completed, Completed, Completed, Completed, outcome))
            << testing::PrintToString(counts);
        if (outcome == Failed)
            EXPECT_EQ(loader->steps().back().message, unexpectedResponse().message);
        EXPECT_EQ(server.requests(customerPages).size(), requests) << testing::PrintToString(counts);
        // A failed case leaves edits in the queue that would otherwise change the pages of the
        // next one.
        server.clearFaults();
    }
}

TEST_F(MasterDataLoaderTest, ALastPageEndsItsListWhateverItBrings)
{
    // Three pages that came no nearer are borne; a last page that brings nothing new, as records left to come were
    // removed meanwhile, still ends the list.
    sandbox::generateCustomers(shop, 10, 1);
    shop.pageSize = 1;
    // The first page sets the count and the next three do not lower it, one short of the four that
    // fail a list.
    for (const int left : {5, 5, 5, 5})
        server.editData(customerPages, [left](Json &page) { page["num_left"] = left; });
    server.editData(customerPages, [](Json &page) {
        page["num_left"] = 0;
        page["customers"] = Json::array();
    });

    EXPECT_THAT(load(), Each(Completed));
    EXPECT_EQ(server.requests(customerPages).size(), 5);
}

// Names on every page of the list a cursor that was never asked with, after the one it was asked with, so that the
// shop brings its first page again, unless the rows of the key given are left out; and leaves as many to come as the
// count gives for the page's number. It does so far beyond the pages that the loader may ask for.
void answerEndlessly(sandbox::Server &server, const char *list, std::function<int(int)> count,
                     const char *noRows = nullptr)
{
    server.editData(
        list,
        // Each answer is edited by a copy of the edit.
        [&server, list, count, noRows, pages = std::make_shared<int>(0)](Json &data) {
            const std::optional<QString> cursor = server.lastRequest(list).parameter("page");
            // The cursors are "after 0" with one more blank each time. As none of them repeats, a
            // check for repeated cursors cannot be what ends the list.
            data["next_page"] = cursor.value_or("after 0").toStdString() + ' ';
            data["num_left"] = count((*pages)++);
            if (noRows)
                data[noRows] = Json::array();
        },
        100);
}

TEST_F(MasterDataLoaderTest, PagesThatBringNoRowNotStoredBeforeFailTheirListWhateverTheirCounts)
{
    constexpr int billion = 1'000'000'000;
    // How the count goes, and whether each page brings the first page's rows again or none.
    const std::vector<std::tuple<const char *, std::function<int(int)>, bool>> cases{
        {"falls by one from a billion", [](int page) { return billion - page; }, false},
        {"falls by one from a billion, with the same rows", [](int page) { return billion - page; }, true},
        {"falls twice and rises once", [](int page) { return 1000 - page % 3; }, true},
        {"alternates in sign as it falls", [](int page) { return (page % 2 == 0 ? 1 : -1) * (billion - page); }, false},
        {"drifts up", [](int page) { return 100 + 50 * (page / 3) - page % 3; }, true},
    };
    std::vector<double> reports;
    // The numbers fall here in part or all the way, but no page brings a new customer, so a
    // falling count alone does not bear a list on. The last case runs 100, 99, 98, 150, 149, 148,
    // 200.
    for (const auto &[name, count, bringsRows] : cases) {
        answerEndlessly(server, customerPages, count, bringsRows ? nullptr : "customers");
        reports.clear();
        QObject::connect(&newLoader(), &MasterDataLoader::changed, [&] {
            if (const MasterDataStep &step = loader->steps().back(); step.total)
                reports.push_back(step.progress);
        });
        server.clearRequests();
        resultOf(loader->load(false));

        EXPECT_EQ(states().back(), Failed) << name;
        EXPECT_EQ(loader->steps().back().message, unexpectedResponse().message) << name;
        // The first page, and the four after it that came no nearer.
        EXPECT_EQ(server.requests(customerPages).size(), 5) << name;
        // None of them came near its end, whether its count drifted up or changed its sign.
        EXPECT_THAT(reports, Each(AllOf(Ge(0), Lt(0.1)))) << name;
        server.clearFaults();
    }
}

TEST_F(MasterDataLoaderTest, PackagesComeNearerTheEndByItemsNotStoredBefore)
{
    // A package a page, each of one item, and no rows beside them.
    sandbox::packItems(shop, 1, 1, 1);
    EXPECT_THAT(load(), Each(Completed));
    // One request for each item, so pages without rows beside their package do count as coming
    // nearer when the packed item is new.
    EXPECT_EQ(server.requests(itemPages).size(), shop.items.size());

    // The first package again on every page, as the count falls.
    answerEndlessly(server, itemPages, [](int page) { return 1000 - page; });
    EXPECT_THAT(load(true), ElementsAre(Completed, Failed, Completed, Completed, Completed));
    EXPECT_EQ(loader->steps()[1].message, unexpectedResponse().message);
    // A package is judged once it is stored, as the next page is on its way.
    EXPECT_EQ(server.requests(itemPages).size(), 6);
    EXPECT_THAT(leftovers(), IsEmpty());
}

TEST_F(MasterDataLoaderTest, PagesWithRowsThatComeNoNearerTheEndFailTheirListAndKeepTheLastGoodCursor)
{
    shop.pageSize = 2;
    // After the shop's first page, each brings rows again by a cursor with one more blank, and leaves as much to come.
    int left = 0;
    // The edits apply in order: this one only notes the first page's count, and the next hundred
    // repeat it.
    server.editData(itemPages, [&left](Json &page) { left = page["num_left"]; });
    server.editData(
        itemPages,
        [this, &left](Json &page) {
            page["next_page"] = server.lastRequest(itemPages).parameter("page")->toStdString() + ' ';
            page["num_left"] = left;
        },
        100);

    EXPECT_THAT(load(), ElementsAre(Completed, Failed, Completed, Completed, Completed));
    EXPECT_EQ(loader->steps()[1].message, unexpectedResponse().message);
    const std::vector<sandbox::Request> asked = server.requests(itemPages);
    ASSERT_EQ(asked.size(), 5);
    // The first two pages bring two items each. From the third on, the padded cursor brings the
    // first page again, which adds no row.
    EXPECT_EQ(db.count("POSItemEntity"), 2 * shop.pageSize);
    // The stored cursor is the one that the fifth request was sent with: the page that failed has
    // not replaced it.
    EXPECT_THAT(db.rows("SELECT nextItemPageId FROM PosMasterDataLoadStateEntity"),
                ElementsAre(asked.back().parameter("page").value()));

    // Only four of the hundred edits are used up, and the rest would fail the next load as well.
    server.clearFaults();
    shop.pageSize = 20;
    EXPECT_THAT(load(), Each(Completed));
    EXPECT_EQ(contentsOf(db), undisturbedContents());
}

// The page of the request at the first index names the cursor that the request at the second was sent with.
struct APageWithRowsThatLeadsBack : MasterDataLoaderTest, testing::WithParamInterface<std::pair<int, int>>
{};

TEST_P(APageWithRowsThatLeadsBack, FailsItsListAndKeepsTheLastGoodCursor)
{
    const auto [badPage, namedRequest] = GetParam();
    shop.pageSize = 2;
    // Lets the pages before the bad one through unchanged, so that the next edit falls on the
    // answer to the request at index badPage.
    server.editData(itemPages, [](Json &) {}, badPage);
    server.editData(itemPages, [this, namedRequest](Json &page) {
        // Index 0 cannot be named here, as the first request of a fresh download has no page to
        // read.
        page["next_page"] = server.requests(itemPages).at(namedRequest).parameter("page")->toStdString();
    });

    EXPECT_THAT(load(), ElementsAre(Completed, Failed, Completed, Completed, Completed));
    EXPECT_EQ(loader->steps()[1].message, unexpectedResponse().message);
    const std::vector<sandbox::Request> asked = server.requests(itemPages);
    ASSERT_EQ(std::ssize(asked), badPage + 1);
    const QString lastGood = asked.back().parameter("page").value();
    // The rows of the bad page are not stored. With badPage at 2, two pages of two items give 4.
    EXPECT_EQ(db.count("POSItemEntity"), badPage * shop.pageSize);
    EXPECT_THAT(db.rows("SELECT nextItemPageId FROM PosMasterDataLoadStateEntity"), ElementsAre(lastGood));

    shop.pageSize = 20;
    EXPECT_THAT(load(), Each(Completed));
    // The next load begins with the very request whose answer was refused, so the rows of that
    // page are not skipped.
    EXPECT_EQ(server.requests(itemPages).front().parameter("page"), lastGood);
    EXPECT_EQ(contentsOf(db), undisturbedContents());
}

// It names its own cursor, or the one before.
INSTANTIATE_TEST_SUITE_P(Cursors, APageWithRowsThatLeadsBack, testing::Values(std::pair{1, 1}, std::pair{2, 1}));

TEST_F(MasterDataLoaderTest, ATemplateIsEnabledUnlessTheServerSaysOtherwise)
{
    // A says nothing about being disabled and must be listed, B is disabled and must not. The 0.0
    // also shows that a count written as a decimal is read.
    const Json page = *parseJson(R"({"num_left": 0.0, "next_page": "a", "templates": [
        {"id": "A", "title": "A", "attributes": []}, {"id": "B", "title": "B", "attributes": [], "disabled": true}]})");
    server.answerData("get_template_master_data", page);
    load();
    EXPECT_THAT(mapL(resultOf(items().getAllTemplates()), &ItemTemplate::id), ElementsAre("A"));
}

TEST_F(MasterDataLoaderTest, AMissingPrintFormatBecomesAMessageAndAGarbledOneFailsTheSettings)
{
    shop.printFormats.receipt.clear();
    shop.printFormats.pickSlip.clear();
    load();
    // A format that is missing on the server does not fail the step: a text that names the profile
    // is stored in its place.
    EXPECT_EQ(profile().pickSlipPrintFormatMobile,
              "No print format configured for picking slip in POS Profile Main Counter");

    for (const char *garbled : {"<html>", "/w=="}) {
        // Spoils the settings of one load, so each of the two values is tried on its own.
        server.editData("get_master_data", [garbled](Json &data) { data["print_formats"]["desktop"] = garbled; });
        EXPECT_EQ(load().front(), Failed) << garbled;
    }
    // The text from the first load is still there, so the failed settings have replaced nothing.
    EXPECT_EQ(profile().receiptPrintFormat, "No print format configured in POS Profile Main Counter");
}

} // namespace
