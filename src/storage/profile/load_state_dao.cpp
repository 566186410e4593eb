/*
 * Keeps one row per profile with a cursor for each of the four paged lists. Reading picks one
 * cursor out of the row; setting loads the row, changes one cursor and saves it whole, so that the
 * other three keep their values.
 */
#include "storage/profile/load_state_dao.h"

#include "storage/database.h"
#include "storage/table.h"

namespace {

struct PosMasterDataLoadStateEntity
{
    QString posProfileId;
    std::optional<QString> nextItemPageId;
    std::optional<QString> nextCustomerPageId;
    std::optional<QString> nextItemPriceId;
    std::optional<QString> nextTemplatePageId;

    // The enum's value is the index, so this array has to keep the order of MasterDataList:
    // ItemPrices is 2 and gives nextItemPriceId. A list added there without an entry here makes
    // at() throw.
    std::optional<QString> &cursor(MasterDataList list)
    {
        const std::array cursors{&nextItemPageId, &nextCustomerPageId, &nextItemPriceId, &nextTemplatePageId};
        return *cursors.at(std::to_underlying(list));
    }
};

const Table<PosMasterDataLoadStateEntity> states("PosMasterDataLoadStateEntity",
                                                 {COLUMN(posProfileId), COLUMN(nextItemPageId),
                                                  COLUMN(nextCustomerPageId), COLUMN(nextItemPriceId),
                                                  COLUMN(nextTemplatePageId)},
                                                 {.columns = {"posProfileId"}});

// A profile without a row gets one in memory with its cursors empty, so setCursor needs no
// separate case for its first cursor.
PosMasterDataLoadStateEntity stateOf(Connection &db, const QString &posProfileId)
{
    return states.selectOne(db, "WHERE posProfileId = ?1", posProfileId)
        .value_or(PosMasterDataLoadStateEntity{posProfileId});
}

} // namespace

Task<std::optional<QString>> PosMasterDataLoadStateDao::getCursor(QString posProfileId, MasterDataList list) const
{
    return m_database.read([=](Connection &db) { return stateOf(db, posProfileId).cursor(list); });
}

Task<> PosMasterDataLoadStateDao::setCursor(QString posProfileId, MasterDataList list,
                                            std::optional<QString> cursor) const
{
    return m_database.write([=](Connection &db) {
        auto state = stateOf(db, posProfileId);
        // Setting no cursor clears the stored one, and the list starts over.
        state.cursor(list) = cursor;
        states.save(db, state);
    });
}
