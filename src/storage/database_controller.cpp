#include "storage/database_controller.h"

#include "core/localizations.h"
#include "storage/database.h"
#include "storage/database_directory.h"
#include "storage/items/item_search_dao.h"
#include "storage/key_index.h"

#include <QUrl>

#include <algorithm>
#include <iterator>

POSDatabaseController::POSDatabaseController(DatabaseDirectory &directory, const QUrl &site, Clock &clock)
    : m_database(directory.database(dbName(site))), m_clock(clock)
{}

QString POSDatabaseController::dbName(const QUrl &site)
{
    const bool isWeb = site.scheme() == "http" || site.scheme() == "https";
    const int port = site.port(isWeb ? 443 : 0);
    // Windows allows no colon in a file name, and an IPv6 address has several.
    const auto host = site.host().toLower().replace(':', '_');
    return "POS-" + host + (port == 80 || port == 443 ? QString() : '-' + QString::number(port)) + ".db";
}

POSTransactionRepository POSDatabaseController::getPOSTransactionRepository() const
{
    return {m_database, m_clock, AppLocalizations::instance().language().code};
}

POSShiftRepository POSDatabaseController::getPOSShiftRepository() const
{
    return {m_database, AppLocalizations::instance().language().code};
}

namespace {

std::shared_ptr<DigestsAhead> digestsAhead(Connection &db, const std::vector<KeyIndex> &indexes,
                                           std::ptrdiff_t firstOther)
{
    std::vector<DigestsAhead::Query> queries;
    const auto addKeys = [&](auto from, auto to) {
        for (auto index = from; index != to; ++index) {
            if (index->isChecked(db))
                continue;
            if (auto query = index->rowsToCheck(db))
                queries.push_back(std::move(*query));
        }
    };
    addKeys(indexes.begin(), indexes.begin() + firstOther);
    std::ranges::move(ItemSearchDAO::textsToCheck(db), std::back_inserter(queries));
    addKeys(indexes.begin() + firstOther, indexes.end());
    return queries.empty() ? nullptr : std::make_shared<DigestsAhead>(db, std::move(queries));
}

std::string quotedName(const QString &name)
{
    return '"' + QString(name).replace('"', "\"\"").toStdString() + '"';
}

// A query for each tree of pages in each file whose pages the connection's cache can hold all of, which walks the tree
// a row at a time and so brings its pages into memory, and which a look-up can stop at any row: the look-ups that
// follow, the first ones of a session too, then read none of those pages from the disk. The cache of a larger file
// keeps what the look-ups read most, which reading all of it would push out.
std::vector<std::string> pageReadersOf(Connection &db)
{
    // What the cache keeps beside each page, at most, as a share of the page.
    constexpr qint64 overheadShare = 8;
    std::vector<std::string> readers;
    for (const QString &file : db.values<QString>("SELECT name FROM pragma_database_list WHERE name != 'temp'")) {
        const std::string schema = quotedName(file);
        const auto pageSize = db.value<qint64>("PRAGMA " + schema + ".page_size").value_or(0);
        const auto pages = db.value<qint64>("PRAGMA " + schema + ".page_count").value_or(0);
        // Pages when positive, and KiB when negative.
        const auto cacheSize = db.value<qint64>("PRAGMA " + schema + ".cache_size").value_or(0);
        if (pages * (pageSize + pageSize / overheadShare) > (cacheSize < 0 ? -cacheSize * 1024 : cacheSize * pageSize))
            continue;
        auto trees = db.prepare(
            "SELECT type, name, tbl_name FROM " + schema
            + ".sqlite_schema AS tree WHERE rootpage > 0 AND (type = 'table' OR (type = 'index' AND NOT EXISTS "
              "(SELECT 1 FROM pragma_index_list(tree.tbl_name, ?1) AS listed WHERE listed.name = tree.name "
              "AND listed.partial))) ORDER BY rootpage");
        trees.bind(file);
        while (trees.next()) {
            // Not COUNT(*), which SQLite answers from the smallest index of the table, whichever it is given, in one
            // step that cannot be stopped.
            const std::string table = schema + '.' + quotedName(trees.valueAt<QString>(2));
            readers.push_back("SELECT COUNT(1) FROM " + table
                              + (trees.valueAt<QString>(0) == "table"
                                     ? std::string(" NOT INDEXED")
                                     : " INDEXED BY " + quotedName(trees.valueAt<QString>(1))));
        }
    }
    return readers;
}

} // namespace

void POSDatabaseController::prepareLookups() const
{
    // The tables first, since making one prepares every look-up again; then, for a store kept from an earlier session,
    // the checks of what a scan reads, what a search reads and then the rest; then the keys that a scan reads and those
    // that a search reads; then a first look-up; then the other keys, the index of texts and a first typed search; then
    // the pages of each file that fits in memory, for the first look-ups of other items. As one piece of work, done a
    // part at a time, so that they keep that order and a scan that stops the work costs it a part at most.
    auto indexes = KeyIndex::all();
    const auto others = std::ranges::stable_partition(
        indexes, [](const KeyIndex &index) { return index.use() != KeyIndex::Use::Other; });
    const auto firstOther = std::distance(indexes.begin(), others.begin());
    enum class Step { MakeTables, Check, FillKeys, Rehearse, FillOtherKeys, FillTexts, RehearseTyped, ReadPages };
    m_database.prepare([indexes = std::move(indexes), firstOther, rehearse = getPOSItemRepository().lookupRehearsal(),
                        rehearseTyped = getPOSItemRepository().typedSearchRehearsal(), step = Step::MakeTables,
                        ahead = std::shared_ptr<DigestsAhead>(), treesRead = std::size_t(0)](Connection &db) mutable {
        const auto fillAll = [&](auto from, auto to) {
            return std::all_of(from, to, [&](const KeyIndex &index) { return index.prepare(db); });
        };
        // One a part.
        const auto checkedAll = [&](auto from, auto to) {
            const auto unchecked = std::find_if(from, to, [&](const KeyIndex &index) { return !index.isChecked(db); });
            if (unchecked == to)
                return true;
            unchecked->check(db, ahead.get());
            return false;
        };
        switch (step) {
        case Step::MakeTables:
            for (const KeyIndex &index : indexes)
                index.make(db);
            ItemSearchDAO::prepareTexts(db);
            // The rows' side of each check is read on other threads meanwhile, in the order of the checks, while the
            // worker reads the look-ups' side, so that they end in a fraction of the time.
            ahead = digestsAhead(db, indexes, firstOther);
            step = Step::Check;
            return false;
        case Step::Check:
            // Nothing more is readied in a store that differs from the rows until it has been given up, which comes
            // before the next operation; the look-ups meanwhile read the rows.
            if (db.doesStoreDiffer())
                return true;
            if (checkedAll(indexes.begin(), indexes.begin() + firstOther) && ItemSearchDAO::checkTexts(db, ahead.get())
                && checkedAll(indexes.begin() + firstOther, indexes.end())) {
                step = Step::FillKeys;
                ahead.reset();
            }
            return false;
        case Step::FillKeys:
            if (fillAll(indexes.begin(), indexes.begin() + firstOther))
                step = Step::Rehearse;
            return false;
        case Step::Rehearse:
            rehearse(db);
            step = Step::FillOtherKeys;
            return false;
        case Step::FillOtherKeys:
            if (fillAll(indexes.begin() + firstOther, indexes.end()))
                step = Step::FillTexts;
            return false;
        case Step::FillTexts:
            if (ItemSearchDAO::prepareTexts(db))
                step = Step::RehearseTyped;
            return false;
        case Step::RehearseTyped:
            rehearseTyped(db);
            step = Step::ReadPages;
            return false;
        case Step::ReadPages: {
            // A tree at a time, of the files and trees as they are now, which the operations between the parts may
            // have changed.
            const auto readers = pageReadersOf(db);
            if (treesRead >= readers.size())
                return true;
            db.value<qint64>(readers[treesRead]);
            return ++treesRead == readers.size();
        }
        }
        std::unreachable();
    });
}
