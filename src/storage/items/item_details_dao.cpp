/*
 * Keeps the parts of an item that live in tables of their own. ItemList handles the tables with
 * several rows for an item, and drugInfo the one with a single row. Reading goes from the item
 * codes to rows, which load hands out to the items in memory. Writing first compares the stored
 * lists with the new ones and rewrites those that differ. Both directions pass values through
 * valueWithItemCode, so that they compare as equal.
 */
#include "storage/items/item_details_dao.h"

#include "core/lists.h"
#include "storage/key_index.h"

#include <QSet>

namespace {

// A value type with an itemCode field gets it from the row, since the columns of a table fill only
// the row's own code. A value without such a field, like a plain text, is returned as it is.
template <typename Row>
auto valueWithItemCode(Row row)
{
    if constexpr (requires { row.value.itemCode; })
        row.value.itemCode = row.itemCode;
    return row.value;
}

// Whether one of the file's indexes on a table starts with its item code.
enum class ByItem { Indexed, Unindexed };

// A table with any number of values for each item, read back in the order in which they were written.
template <typename Value>
class ItemList
{
public:
    // The order of the fields matters: rows are built as {item code, value}.
    struct Row
    {
        QString itemCode;
        Value value;
    };

    ItemList(const std::string &name, ByItem byItem, std::initializer_list<Column<Row>> columns,
             const NaturalKey &key = {})
        : m_name(name), m_table(name, columns, key), m_hasKey(!key.columns.empty())
    {
        // For an indexed table m_byItem stays empty and whereItemIsListed uses a plain condition
        // on the item code.
        if (byItem == ByItem::Unindexed)
            m_byItem.emplace(name, "itemCode", KeyIndex::Use::Scan);
    }

    std::vector<Row> getByItemCodes(Connection &db, const QStringList &itemCodes) const
    {
        // The order of the rowids is the order of writing. The comparison in replace depends on
        // it, as two lists with the same values in another order count as different.
        return m_table.select(db, whereItemIsListed(db) + " ORDER BY rowid", itemCodes);
    }

    // Rewrites only the lists that differ from what is stored, so that a download that brings the same lists again
    // writes nothing for them, which would otherwise delete and insert every row again and have every look-up follow.
    template <typename ListOf>
    void replace(Connection &db, const QStringList &itemCodes, const std::vector<POSItem> &items, ListOf listOf) const
    {
        // Groups the stored rows by item, in the form that listed gives to the new values.
        QHash<QString, std::vector<Value>> stored;
        for (const auto &row : getByItemCodes(db, itemCodes))
            stored[row.itemCode].push_back(valueWithItemCode(row));
        QHash<QString, int> records;
        for (const auto &item : items)
            ++records[item.id];
        // Only the lists that have rows to give up are deleted: over a first download, none is.
        QSet<QString> stale;
        std::vector<const POSItem *> rewritten;
        // An item with nothing stored and an empty list compares two empty vectors, so it is
        // neither deleted nor written.
        for (const auto &item : items) {
            // An item that comes twice has the rows of both records.
            if (records[item.id] > 1 || stored.value(item.id) != listed(item, std::invoke(listOf, item))) {
                // A set, so that an item with two records is named once in the delete.
                if (stored.contains(item.id))
                    stale.insert(item.id);
                // Points into the caller's vector, which must stay unchanged until the rows are
                // written.
                rewritten.push_back(&item);
            }
        }
        // The delete has to come before the first insert. If it ran for each record in turn, the
        // second record of an item would remove the rows of the first.
        if (!stale.isEmpty())
            db.execute("DELETE FROM " + m_name + ' ' + whereItemIsListed(db), QStringList(stale.begin(), stale.end()));
        for (const POSItem *item : rewritten) {
            // The reference serves both kinds of listOf: a member pointer gives the item's own
            // list, and a function that returns a list gives a temporary, which the reference
            // keeps alive for the loop.
            const auto &values = std::invoke(listOf, *item);
            for (auto value = values.begin(); value != values.end(); ++value) {
                // With a key, a repeated value meets the row that has its key. Without one, a
                // value is inserted only where no equal value stands before it: 111, 222, 111
                // leaves 111, 222.
                if (m_hasKey)
                    m_table.save(db, {item->id, *value});
                else if (std::find(values.begin(), value, *value) == value)
                    m_table.insert(db, {item->id, *value});
            }
        }
    }

private:
    // The values that storing the list leaves, as they are read back, unless a key holds several of them: then they
    // differ from what any rows hold, and the list is always stored again.
    template <typename Values>
    static std::vector<Value> listed(const POSItem &item, const Values &values)
    {
        // Has to drop repeats by the same rule as replace, or an unchanged list would look
        // changed. Take a key on the id and a list with id A at rate 5 and again at rate 15: both
        // values are kept here, but the table holds one row for A, so the list is written each
        // time.
        std::vector<Value> kept;
        for (auto value = values.begin(); value != values.end(); ++value) {
            if (std::find(values.begin(), value, *value) == value)
                kept.push_back(valueWithItemCode(Row{item.id, *value}));
        }
        return kept;
    }

    std::string whereItemIsListed(Connection &db) const
    {
        // Either form takes the list of codes as parameter ?1, so the callers need not know which
        // one they got.
        return "WHERE " + (m_byItem ? m_byItem->isAnyOf(db) : "itemCode IN (SELECT value FROM json_each(?1))");
    }

    std::string m_name;
    Table<Row> m_table;
    bool m_hasKey;
    std::optional<KeyIndex> m_byItem;
};

using TextList = ItemList<QString>;

// The column that holds the field of the same name in a row's value.
#define VALUE_COLUMN(field) {#field, FIELD(value.field)}

// The key allows an item one rate for each tax id.
const ItemList<ItemTax> taxes("ItemTaxEntity", ByItem::Indexed,
                              {COLUMN(itemCode), VALUE_COLUMN(id), VALUE_COLUMN(rate)},
                              {.columns = {"itemCode", "id"}});

const ItemList<ItemUnitOfMeasurement> units("POSItemUnitOfMeasurementEntity", ByItem::Indexed,
                                            {COLUMN(itemCode), VALUE_COLUMN(unitOfMeasurement),
                                             VALUE_COLUMN(conversionFactor)},
                                            {.columns = {"itemCode", "unitOfMeasurement"}});

const ItemList<ItemAttributes> attributes("POSItemVariantAttributeEntity", ByItem::Unindexed,
                                          {COLUMN(itemCode), VALUE_COLUMN(attribute), VALUE_COLUMN(attributeValue)});

const TextList barcodes("POSItemBarcodeEntity", ByItem::Unindexed,
                        {COLUMN(itemCode), {"barcode", &TextList::Row::value}});
const KeyIndex byBarcode("POSItemBarcodeEntity", "barcode", KeyIndex::Use::Scan);

const TextList alternatives("ItemAlternativeEntity", ByItem::Indexed,
                            {COLUMN(itemCode), {"alternativeItemCode", &TextList::Row::value}});

const TextList equivalents("ItemEquivalentEntity", ByItem::Indexed,
                           {COLUMN(itemCode), {"equivalentItemCode", &TextList::Row::value}});

// Filled from the drug information of an item, not from a list of the item itself.
const TextList activeIngredients("POSDrugItemActiveIngredientEntity", ByItem::Indexed,
                                 {COLUMN(itemCode), {"drugActiveIngredient", &TextList::Row::value}});

// The item code follows the base part, so a row is built as {drug information, item code}.
struct DrugInfoEntity : ItemDrugInfo
{
    QString itemCode;
};

const Table<DrugInfoEntity> drugInfo("DrugInfoEntity",
                                     {
                                         COLUMN(itemCode),
                                         COLUMN(manufacturingType),
                                         COLUMN(manufacturingCompany),
                                         COLUMN(keywords),
                                         COLUMN(warnings),
                                         COLUMN(notes),
                                         COLUMN(fastMovingItem),
                                         COLUMN(refrigeratorClass),
                                         COLUMN(shortageItem),
                                         COLUMN(genericName),
                                         COLUMN(company1),
                                         COLUMN(country1),
                                         COLUMN(company2),
                                         COLUMN(country2),
                                         COLUMN(drugRegistrationNumber),
                                         COLUMN(storageTemperature),
                                         COLUMN(activeIngredientsCsv),
                                         COLUMN(contractingClassification),
                                         COLUMN(contractingBlockClassification),
                                         COLUMN(narcoticDrugsClassification),
                                         COLUMN(arabicName),
                                         COLUMN(drugRegistrationYear),
                                         COLUMN(shapeType),
                                     },
                                     {.columns = {"itemCode"}});

} // namespace

// Expects each code once and the lists still empty. The map holds one item for a code, so of two
// items with the same code only the last would be filled, and a second load would append the same
// values again.
void ItemDetailsDAO::load(Connection &db, std::vector<POSItem> &items)
{
    const auto codes = mapTexts(items, &POSItem::id);
    QHash<QString, POSItem *> itemWithCode;
    // These pointers hold because the vector is not resized while the details are read.
    for (auto &item : items)
        itemWithCode.insert(item.id, &item);
    const auto fill = [&](auto list, const auto &table) {
        for (const auto &row : table.getByItemCodes(db, codes))
            (itemWithCode[row.itemCode]->*list).push_back(valueWithItemCode(row));
    };

    fill(&POSItem::taxes, taxes);
    fill(&POSItem::barcodes, barcodes);
    fill(&POSItem::uoms, units);
    fill(&POSItem::alternatives, alternatives);
    fill(&POSItem::equivalents, equivalents);
    fill(&POSItem::attributes, attributes);
    // The assignment copies the base part of the row and leaves out its item code.
    for (const auto &row : drugInfo.select(db, "WHERE itemCode IN (SELECT value FROM json_each(?1))", codes))
        itemWithCode[row.itemCode]->drugInfo = row;
}

void ItemDetailsDAO::replace(Connection &db, const std::vector<POSItem> &items)
{
    const auto codes = mapTexts(items, &POSItem::id);
    taxes.replace(db, codes, items, &POSItem::taxes);
    barcodes.replace(db, codes, items, &POSItem::barcodes);
    units.replace(db, codes, items, &POSItem::uoms);
    alternatives.replace(db, codes, items, &POSItem::alternatives);
    equivalents.replace(db, codes, items, &POSItem::equivalents);
    attributes.replace(db, codes, items, &POSItem::attributes);
    // An item without drug information gives an empty list, which removes the ingredients stored
    // for it.
    activeIngredients.replace(db, codes, items, [](const POSItem &item) {
        return item.drugInfo ? item.drugInfo->activeIngredients : QStringList();
    });
    // An item without drug information is saved with an empty one, so that old texts do not stay
    // behind. When such an item is loaded again, its drugInfo is therefore set, with empty fields,
    // and not missing.
    for (const auto &item : items)
        drugInfo.save(db, {item.drugInfo.value_or(ItemDrugInfo{}), item.id});
}

// One barcode may belong to several items; the caller decides what that means.
QStringList ItemDetailsDAO::getItemCodesByBarcode(Connection &db, const QString &barcode)
{
    const auto codes =
        db.values<QString>("SELECT itemCode FROM POSItemBarcodeEntity WHERE " + byBarcode.equals(db), barcode);
    return {codes.begin(), codes.end()};
}

std::vector<ItemUnitOfMeasurement> ItemDetailsDAO::getUnitsByItemCode(Connection &db, const QString &itemCode)
{
    return mapL(units.getByItemCodes(db, {itemCode}), [](const auto &row) { return valueWithItemCode(row); });
}
