// Names the file of one server site and hands out the repositories over it.
#pragma once

#include "storage/customers/customer_repository.h"
#include "storage/items/item_repository.h"
#include "storage/lookups/lookups_repository.h"
#include "storage/profile/load_state_dao.h"
#include "storage/profile/profile_setting_repository.h"
#include "storage/shifts/shift_repository.h"
#include "storage/transactions/transaction_repository.h"

class DatabaseDirectory;
class POSDatabase;
class QUrl;

// A repository is a cheap value. Its tasks do not refer back to it, so it may be a temporary:
//
//     const auto shift = co_await m_db.getPOSShiftRepository().getOpenShift(userId);
class POSDatabaseController
{
public:
    POSDatabaseController(DatabaseDirectory &directory, const QUrl &site, Clock &clock);

    // "POS-shop.example.com.db", or "POS-shop.example.com-8000.db" on a port other than 80 and 443.
    static QString dbName(const QUrl &site);

    POSTransactionRepository getPOSTransactionRepository() const;
    POSShiftRepository getPOSShiftRepository() const;
    POSProfileSettingRepository getPOSProfileRepository() const { return POSProfileSettingRepository(m_database); }
    POSLookupsRepository getLookupsRepository() const { return POSLookupsRepository(m_database); }
    PosMasterDataLoadStateDao getMasterDataLoadStateDao() const { return PosMasterDataLoadStateDao(m_database); }
    POSItemRepository getPOSItemRepository() const { return {m_database, m_clock}; }
    POSCustomerRepository getCustomerRepository() const { return POSCustomerRepository(m_database); }

    // Readies the keys of look-ups in the background, so that the first scan does not wait for them.
    void prepareLookups() const;

    // For work that spans several repositories' tables and must be one transaction.
    POSDatabase &database() const { return m_database; }

private:
    POSDatabase &m_database;
    Clock &m_clock;
};
