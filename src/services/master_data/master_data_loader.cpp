#include "services/master_data/master_data_loader.h"

#include "core/background.h"
#include "core/localizations.h"
#include "core/stopwatch.h"
#include "domain/master_data/item_price_out.h"
#include "domain/master_data/master_data_out.h"
#include "domain/master_data/template_out.h"
#include "server/master_data/item_package.h"
#include "services/connection/api_wrapper.h"
#include "services/master_data/profile_conversion.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

namespace {

// What a package's entry is taken to hold until it has been read.
constexpr int itemsPerEntry = 1000;
// How many pages a list may bring no nearer its end; beyond them it is given up once they are no fewer than the pages
// that brought it nearer. A list's count rises when records are added on the server during the download, by as many
// as were added, and comes down again page by page; but a list whose every page names a new cursor and leaves as much
// to come, or more, or goes up and down by turns, or falls while it brings no row it had not, would never end.
constexpr int pagesWithoutProgress = 3;

const Logger logger = makeLogger("Master Data Loader");

struct ItemPages
{
    using Page = MasterItemDataOut;
    static constexpr auto cursor = MasterDataList::Items;
    static constexpr auto fetch = &POSClient::getMasterItemData;
    static constexpr auto rows = &MasterItemDataOut::items;
    static constexpr auto save = &POSCacheClient::setMasterItemDataToCache;
};

struct PricePages
{
    using Page = MasterItemPriceOut;
    static constexpr auto cursor = MasterDataList::ItemPrices;
    static constexpr auto fetch = &POSClient::getMasterItemPriceData;
    static constexpr auto rows = &MasterItemPriceOut::itemPrices;
    static constexpr auto save = &POSCacheClient::setMasterItemPriceToCache;
};

struct TemplatePages
{
    using Page = MasterTemplatesOut;
    static constexpr auto cursor = MasterDataList::Templates;
    static constexpr auto fetch = &POSClient::getTemplateMasterData;
    static constexpr auto rows = &MasterTemplatesOut::templates;
    static constexpr auto save = &POSCacheClient::setMasterTemplatesToCache;
};

struct CustomerPages
{
    using Page = MasterCustomerDataOut;
    static constexpr auto cursor = MasterDataList::Customers;
    static constexpr auto fetch = &POSClient::getMasterCustomerData;
    static constexpr auto rows = &MasterCustomerDataOut::customers;
    static constexpr auto save = &POSCacheClient::setMasterCustomerDataToCache;
};

// Ends only when both have, also when one of them fails.
Task<> both(Task<> first, Task<> second)
{
    std::exception_ptr failure;
    try {
        co_await first;
    } catch (const std::exception &) {
        failure = std::current_exception();
    }
    co_await second;
    if (failure)
        std::rethrow_exception(failure);
}

// The task's result, or else the text of its exception.
Task<Result<StepState>> guarded(Task<Result<StepState>> task)
{
    try {
        co_return co_await task;
    } catch (const std::exception &exception) {
        logger.error(exception.what());
        co_return std::unexpected(valueOfFormat("master_data_not_saved_format", {exception.what()}));
    }
}

} // namespace

// Whether a list's pages bring it nearer its end. A count is only the server's word, which can fall for ever while the
// same rows come again, or none, so a page comes nearer only when it also stores a row that the step had not stored.
class MasterDataLoader::ListProgress
{
public:
    // Makes room for the keys of as many rows as the list says it has, up to those of a large catalogue, so that the
    // keys are not moved as they come.
    void expect(qint64 rows)
    {
        if (m_keys.isEmpty())
            m_keys.reserve(qsizetype(std::clamp<qint64>(rows, 0, roomForKeys)));
    }

    template <typename Row>
    void noteRows(const std::vector<Row> &rows)
    {
        const qsizetype known = m_keys.size();
        for (const Row &row : rows)
            m_keys.insert(qHash(row.id, m_seed));
        m_hasNewRow = m_hasNewRow || m_keys.size() > known;
    }

    // Judges a page whose rows have been noted, and which leaves `distance` records to come: whether the list is to be
    // given up.
    bool isEndless(qint64 distance)
    {
        if (m_previous)
            ++(m_hasNewRow && distance < *m_previous ? m_pagesNearer : m_pagesNoNearer);
        m_previous = distance;
        m_hasNewRow = false;
        return m_pagesNoNearer > pagesWithoutProgress && m_pagesNoNearer >= m_pagesNearer;
    }

private:
    static constexpr qint64 roomForKeys = 2'000'000;

    // Of the keys of the rows stored, digests of a word each: a million items take 14 MB. Two keys that share one can
    // at worst make a page look no nearer.
    QSet<size_t> m_keys;
    size_t m_seed = QHashSeed::globalSeed();
    bool m_hasNewRow = false;
    // How far the last page left the list from its end.
    std::optional<qint64> m_previous;
    int m_pagesNearer = 0;
    int m_pagesNoNearer = 0;
};

MasterDataLoader::MasterDataLoader(Dependencies dependencies, QString posProfileId)
    : m_dependencies(std::move(dependencies)),
      m_posProfileId(std::move(posProfileId)),
      m_steps{{
          {.title = valueOf("loading_profile_data")},
          {.title = valueOf("loading_item_data"), .updatesProgress = true},
          {.title = valueOf("loading_item_prices"), .updatesProgress = true},
          {.title = valueOf("loading_item_templates"), .updatesProgress = true},
          {.title = valueOf("loading_customer_data"), .updatesProgress = true},
      }}
{}

Task<> MasterDataLoader::load(bool forceFullReload)
{
    const auto finish = qScopeGuard([this] {
        m_dependencies.cacheClient.prepareLookups();
        m_isDone = true;
        emit changed();
    });
    using enum MasterDataList;
    if (forceFullReload) {
        for (const MasterDataList list : std::array{Items, Customers, ItemPrices, Templates})
            co_await m_dependencies.cacheClient.setNextPageId(m_posProfileId, list, std::nullopt);
    }

    auto &[profile, items, prices, templates, customers] = m_steps;
    co_await run(&profile, &MasterDataLoader::loadProfile);
    co_await run(&items, &MasterDataLoader::loadItems);
    co_await run(&prices, &MasterDataLoader::loadPages<PricePages>);
    co_await run(&templates, &MasterDataLoader::loadPages<TemplatePages>);
    co_await run(&customers, &MasterDataLoader::loadPages<CustomerPages>);

    // A failure counts as an end only while the user is still there to read it.
    const auto isCompleted = [](const MasterDataStep &step) { return step.state == StepState::Completed; };
    if (m_firstSettings && (!m_cancelRequested || std::ranges::all_of(m_steps, isCompleted)))
        co_await run(&profile, &MasterDataLoader::storeFirstSettings);
}

Task<> MasterDataLoader::run(MasterDataStep *step, Action action)
{
    step->state = StepState::InProgress;
    emit changed();
    const Result<StepState> outcome = co_await guarded((this->*action)(step));
    step->state = outcome.value_or(StepState::Failed);
    if (!outcome)
        step->message = outcome.error();
    emit changed();
}

MasterDataLoader::Outcome MasterDataLoader::loadProfile(MasterDataStep *)
{
    if (m_cancelRequested)
        co_return StepState::Cancelled;
    auto reply = co_await m_dependencies.api.callApi(
        m_dependencies.posClient.getMasterData(m_dependencies.deviceId, m_posProfileId));
    if (!reply)
        co_return std::unexpected(reply.error().message);

    m_serials = std::exchange(reply->data.serials, {});
    const POSCacheClient &cache = m_dependencies.cacheClient;
    co_await cache.setMasterDataToCache(reply->data);
    POSProfileData settings = toProfileData(m_posProfileId, reply->data);
    if (co_await cache.hasSettings(m_posProfileId))
        co_await cache.setSettingsToCache(std::move(settings));
    else
        m_firstSettings = std::move(settings);
    co_return StepState::Completed;
}

MasterDataLoader::Outcome MasterDataLoader::storeFirstSettings(MasterDataStep *)
{
    co_await m_dependencies.cacheClient.setSettingsToCache(*m_firstSettings);
    co_return StepState::Completed;
}

MasterDataLoader::Outcome MasterDataLoader::loadItems(MasterDataStep *step)
{
    const Result<StepState> outcome = co_await guarded(loadPages<ItemPages>(step));
    // Also after a cancel or a failure: the items that are stored by now can be sold.
    co_await m_dependencies.cacheClient.setSerialsToCache(std::exchange(m_serials, {}));
    co_return outcome;
}

template <typename Pages>
struct MasterDataLoader::FetchedPage
{
    using Page = typename Pages::Page;

    ApiResult<Page> reply;
    std::unique_ptr<FetchedPackage> package;
};

struct MasterDataLoader::FetchedPackage
{
    Stopwatch stopwatch;
    // Takes the file with it, however this ends.
    std::optional<QTemporaryDir> folder;
    std::optional<ApiResult<QString>> file;
    std::optional<ItemPackage> package;
    // Of its first entry.
    std::vector<ItemOut> items;
    // What making its folder, opening it or reading its first entry threw, thrown when it is stored.
    std::exception_ptr failure;
};

template <typename Pages>
Task<MasterDataLoader::FetchedPage<Pages>> MasterDataLoader::fetchPage(std::optional<QString> cursor)
{
    FetchedPage<Pages> fetched{
        co_await m_dependencies.api.callApi((m_dependencies.posClient.*Pages::fetch)(m_posProfileId, cursor))};
    if constexpr (requires { fetched.reply->data.package; }) {
        if (fetched.reply && fetched.reply->data.package && !m_cancelRequested)
            fetched.package = co_await fetchPackage(*fetched.reply->data.package);
    }
    co_return fetched;
}

Task<std::unique_ptr<MasterDataLoader::FetchedPackage>> MasterDataLoader::fetchPackage(QUrl url)
{
    logger.info("Processing master data package: " + url.toDisplayString());
    auto fetched = std::make_unique<FetchedPackage>();
    FetchedPackage &package = *fetched;
    const QTemporaryDir &folder = package.folder.emplace(m_dependencies.temporaryDirectory + "/DodoRAV-package");
    if (!folder.isValid()) {
        package.failure = std::make_exception_ptr(std::runtime_error(folder.errorString().toStdString()));
        co_return fetched;
    }
    package.file = co_await m_dependencies.fileClient.streamFile(url, folder.path(), url.fileName());
    if (*package.file) {
        co_await runInBackground([&package] {
            try {
                ItemPackage &opened = package.package.emplace((*package.file)->data);
                if (opened.entryCount() > 0)
                    package.items = opened.readItems(0);
            } catch (const std::exception &) {
                package.failure = std::current_exception();
            }
        });
    }
    co_return fetched;
}

template <typename Pages>
MasterDataLoader::Outcome MasterDataLoader::loadPages(MasterDataStep *step)
{
    if (m_cancelRequested)
        co_return StepState::Cancelled;
    const POSCacheClient &cache = m_dependencies.cacheClient;
    const std::optional<QString> firstCursor = co_await cache.getNextPageId(m_posProfileId, Pages::cursor);
    // The cursors asked with so far. A page that names one of them again leads round the same pages for ever. Kept as
    // digests, so that a server's long cursors do not pile up.
    QSet<QByteArray> asked;
    const auto digestOf = [](const QString &text) {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
    };
    ListProgress progress;

    if (firstCursor)
        asked.insert(digestOf(*firstCursor));
    std::optional<Task<FetchedPage<Pages>>> next = fetchPage<Pages>(firstCursor);
    while (true) {
        FetchedPage<Pages> fetched = co_await std::move(*std::exchange(next, std::nullopt));
        auto &reply = fetched.reply;
        if (!reply)
            co_return std::unexpected(reply.error().message);
        if (m_cancelRequested)
            co_return StepState::Cancelled;

        auto &page = reply->data;
        // Nothing of such a page is stored. The last page may name the cursor it was asked with: nothing follows it.
        if (page.numLeft != 0 && page.nextPage && asked.contains(digestOf(*page.nextPage)))
            co_return std::unexpected(unexpectedResponse().message);
        // A count below nothing is as far from the end as its size.
        const qint64 distance = std::abs(qint64{page.numLeft});
        auto &rows = page.*Pages::rows;
        progress.expect(distance + std::ssize(rows));
        progress.noteRows(rows);
        // The rows of a package are known once it has been stored, with the next page on its way. Nothing of any other
        // page that is given up is stored, nor is the page after it asked for. The last page ends the list whatever it
        // brings, as records left to come may have gone on the server meanwhile.
        const bool isLast = page.numLeft == 0;
        bool hasPackage = false;
        if constexpr (requires { page.package; })
            hasPackage = fetched.package != nullptr;
        if (!hasPackage && !isLast && progress.isEndless(distance))
            co_return std::unexpected(unexpectedResponse().message);

        // The next page, and its package, come while this one is stored, which keeps the database's worker busy
        // through the download. Whatever this page's end, the loop waits for the next one before it ends.
        if (page.numLeft != 0 && page.nextPage) {
            asked.insert(digestOf(*page.nextPage));
            next = fetchPage<Pages>(page.nextPage);
        }
        std::exception_ptr failure;
        Result<> stored;
        bool hasStored = false;
        try {
            if constexpr (requires { page.package; }) {
                if (fetched.package) {
                    stored = co_await loadPackage(step, *fetched.package, distance, progress);
                    fetched.package.reset();
                    hasStored = stored.has_value();
                    if (stored && !isLast && progress.isEndless(distance))
                        stored = std::unexpected(unexpectedResponse().message);
                }
            }
            if (stored && !rows.empty()) {
                co_await (cache.*Pages::save)(std::move(rows));
                hasStored = true;
            }
            if (stored && hasStored && page.nextPage)
                co_await cache.setNextPageId(m_posProfileId, Pages::cursor, page.nextPage);
        } catch (const std::exception &) {
            failure = std::current_exception();
        }
        if ((failure || !stored) && next)
            co_await std::move(*std::exchange(next, std::nullopt));
        if (failure)
            std::rethrow_exception(failure);
        if (!stored)
            co_return std::unexpected(stored.error());

        reportProgress(*step, distance);
        if (page.numLeft == 0)
            co_return StepState::Completed;
        // Asking without a cursor would start the list again.
        if (!page.nextPage)
            co_return std::unexpected(unexpectedResponse().message);
    }
}

Task<Result<>> MasterDataLoader::loadPackage(MasterDataStep *step, FetchedPackage &package, qint64 left,
                                             ListProgress &progress)
{
    if (!package.failure && !*package.file)
        co_return std::unexpected(
            valueOfFormat("item_package_download_failed_format", {package.file->error().message}));
    try {
        co_await extractPackage(step, package, left, progress);
    } catch (const ItemPackageTooLarge &refused) {
        logger.error(refused.what());
        const QString megabytes = QString::number(refused.limit() >> 20);
        co_return std::unexpected(valueOfFormat("item_package_too_large_format", {megabytes}));
    }
    logger.info("Downloaded master item data in " + package.stopwatch.toString());
    co_return Result<>();
}

Task<> MasterDataLoader::extractPackage(MasterDataStep *step, FetchedPackage &fetched, qint64 left,
                                        ListProgress &progress)
{
    if (fetched.failure)
        std::rethrow_exception(fetched.failure);
    ItemPackage &package = *fetched.package;
    std::vector<ItemOut> items = std::exchange(fetched.items, {});
    const auto readEntry = [&](int entry) {
        items = entry < package.entryCount() ? package.readItems(entry) : std::vector<ItemOut>();
    };

    const int entryCount = package.entryCount();
    qint64 estimate = qint64{itemsPerEntry} * entryCount;
    progress.expect(left + estimate);
    progress.noteRows(items);
    for (int entry = 0; entry < entryCount; ++entry) {
        const qint64 count = std::ssize(items);
        // The next entry is decoded, and its keys noted, while this one is stored, away from the window.
        Task<> saving = m_dependencies.cacheClient.setMasterItemDataToCache(std::exchange(items, {}));
        co_await both(std::move(saving), runInBackground([&] {
                          readEntry(entry + 1);
                          progress.noteRows(items);
                      }));
        if (count > 0) {
            logger.info("Items saved to database");
            estimate = std::max<qint64>(estimate - count, 0);
            reportProgress(*step, left + estimate);
        }
    }
}

void MasterDataLoader::reportProgress(MasterDataStep &step, qint64 left)
{
    if (!step.total)
        step.total = std::max<qint64>(left, 1);
    // More left than at first, as records are added during the download, is no progress yet.
    step.progress = std::clamp(1 - static_cast<double>(left) / static_cast<double>(*step.total), 0.0, 1.0);
    emit changed();
}
