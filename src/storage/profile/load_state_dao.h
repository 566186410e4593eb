// Where each POS profile's download of the paged master data goes on.
#pragma once

#include "core/task.h"

class POSDatabase;

enum class MasterDataList { Items, Customers, ItemPrices, Templates };

// A cursor is the server's opaque name of the next page. Without one, a list starts at its first page.
class PosMasterDataLoadStateDao
{
public:
    explicit PosMasterDataLoadStateDao(POSDatabase &database) : m_database(database) {}

    Task<std::optional<QString>> getCursor(QString posProfileId, MasterDataList list) const;
    Task<> setCursor(QString posProfileId, MasterDataList list, std::optional<QString> cursor) const;

private:
    POSDatabase &m_database;
};
