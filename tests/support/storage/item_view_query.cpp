/*
 * Builds one SQL query from the search, with the texts as bound values and only column names and
 * numbers written into it. Conditions and values grow side by side, so each value must be added in
 * the order in which its placeholder appears: groups, today, then filters.
 */
#include "support/storage/item_view_query.h"

#include "core/lists.h"
#include "storage/connection.h"

namespace {

// In the order of ItemColumn.
const QStringList viewColumns{"id",
                              "title",
                              "batchNumber",
                              "itemGroupId",
                              "serialNumber",
                              "barcode",
                              "description",
                              "brand",
                              "drugActiveIngredient",
                              "companyPartsMovementCode",
                              "companyGrossProfitCode",
                              "companyCostMarkupPercentage",
                              "warehousePartsMovementCode",
                              "warehouseGrossProfitCode",
                              "warehouseCostMarkupPercentage"};

} // namespace

QStringList searchItemView(Connection &db, const ItemSearch &search, const QString &today)
{
    auto values = search.itemGroups.empty() ? QStringList{""} : mapTexts(search.itemGroups, &TitledItem::id);
    // Rows without a serial or an expiry date pass by their null, and a batch that expires today
    // still counts.
    QStringList conditions{"disabled = 0", "itemGroupId IN (" + QStringList(values.size(), "?").join(", ") + ')',
                           "(status = 'Active' OR status IS NULL)", "(expiryDate IS NULL OR expiryDate >= ?)"};
    values << today;
    if (search.inStockOnly)
        conditions << "(quantity > 0.0 OR isStockItem = 0)";

    QStringList tests;
    for (const auto &[column, text] : search.filters) {
        // An empty text gives the pattern "%%", which matches any value but null, so an empty
        // advanced filter needs the null test to exclude nothing.
        const bool acceptsNull = search.mode == SearchMode::Advanced && text.isEmpty();
        tests << QString(acceptsNull ? "(%1 LIKE ? OR %1 IS NULL)" : "%1 LIKE ?").arg(viewColumns.at(int(column)));
        values << '%' + text.toLower() + '%';
    }
    if (!tests.isEmpty())
        conditions << '(' + tests.join(search.mode == SearchMode::Standard ? " OR " : " AND ") + ')';

    // Grouping by id folds an item's rows into one, so that the limit and offset count items.
    const auto query = QString("SELECT * FROM POSItemView WHERE %1 GROUP BY id LIMIT %2 OFFSET %3")
                           .arg(conditions.join(" AND "))
                           .arg(search.pageSize)
                           .arg(search.offset);
    auto statement = db.prepare(query.toStdString());
    for (int position = 0; const auto &value : values)
        statement.bindAt(++position, value);
    QStringList codes;
    while (statement.next())
        codes << statement.value<QString>("id");
    return codes;
}
