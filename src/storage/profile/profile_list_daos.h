// The lists that each POS profile has of its own: payment methods, sales taxes, item groups and customer groups.
#pragma once

#include "domain/profile/pos_profile_data.h"
#include "storage/table.h"

template <typename Record>
class ProfileListDAO
{
public:
    struct Row : Record
    {
        QString posProfile;
    };

    // `idColumn` is the one of the columns that holds the record's id.
    ProfileListDAO(const std::string &table, const std::string &idColumn, std::initializer_list<Column<Row>> columns)
        : m_table(table, columns, {.columns = {idColumn, "posProfile"}}),
          m_deleteOthers("DELETE FROM " + table + " WHERE posProfile = ?1 AND " + idColumn
                         + " NOT IN (SELECT value FROM json_each(?2))")
    {}

    std::vector<Record> get(Connection &db, const QString &posProfile) const
    {
        const auto rows = m_table.select(db, "WHERE posProfile = ?1 ORDER BY dbId", posProfile);
        return {rows.begin(), rows.end()};
    }

    // Records that stay keep their place in the list.
    void replace(Connection &db, const QString &posProfile, const std::vector<Record> &records) const
    {
        QStringList ids;
        for (const auto &record : records) {
            m_table.save(db, {record, posProfile});
            ids << record.id;
        }
        db.execute(m_deleteOthers, posProfile, ids);
    }

private:
    Table<Row> m_table;
    std::string m_deleteOthers;
};

extern const ProfileListDAO<POSPaymentMethod> paymentMethodDAO;
extern const ProfileListDAO<SalesTax> salesTaxDAO;

// These keep ids only, which are read back as the titles too.
extern const ProfileListDAO<TitledItem> posProfileItemGroupDAO;
extern const ProfileListDAO<TitledItem> posProfileCustomerGroupDAO;
