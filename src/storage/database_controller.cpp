#include "storage/database_controller.h"

#include "core/localizations.h"
#include "storage/database.h"
#include "storage/database_directory.h"
#include "storage/items/item_search_dao.h"
#include "storage/key_index.h"

#include <QUrl>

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

void POSDatabaseController::prepareLookups() const
{
    // One at a time, so that what a scan interrupts is only the one being filled. The items' first, which a scan reads.
    auto indexes = KeyIndex::all();
    std::ranges::stable_partition(indexes, [](const KeyIndex &index) { return index.table().starts_with("POSItem"); });
    for (KeyIndex &index : indexes) {
        m_database.prepare([index = std::move(index)](Connection &db) {
            index.prepare(db);
            return true;
        });
    }
    getPOSItemRepository().rehearseLookups();
    m_database.prepare(&ItemSearchDAO::prepareTexts);
}
