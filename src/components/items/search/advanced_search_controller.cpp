/*
 * Keeps one text for each searchable item column and turns those texts into search filters. The
 * constructor seeds them from the filters applied before, setText() and clearAll() change them,
 * and filters() reads them back in the order of the field table. The item group is the special
 * case: the user sees its title while the search wants its id, so loadChoices() turns a seeded id
 * into a title and filters() turns the title back, both by way of m_groups.
 */
#include "components/items/search/advanced_search_controller.h"

#include "core/lists.h"
#include "core/text.h"
#include "services/items/item_service.h"

namespace {

struct Field
{
    const char *name;
    ItemColumn column;
};

constexpr auto groupField = "itemGroupId";

// The names are the keys of m_texts, so setText() has to use the same spelling. A column that is
// not in this table is neither seeded nor returned by filters().
constexpr Field fields[] = {
    {"id", ItemColumn::Id},
    {"title", ItemColumn::Title},
    {groupField, ItemColumn::ItemGroupId},
    {"description", ItemColumn::Description},
    {"brand", ItemColumn::Brand},
    {"drugActiveIngredient", ItemColumn::DrugActiveIngredient},
    {"companyPartsMovementCode", ItemColumn::CompanyPartsMovementCode},
    {"companyGrossProfitCode", ItemColumn::CompanyGrossProfitCode},
    {"companyCostMarkupPercentage", ItemColumn::CompanyCostMarkupPercentage},
    {"warehousePartsMovementCode", ItemColumn::WarehousePartsMovementCode},
    {"warehouseGrossProfitCode", ItemColumn::WarehouseGrossProfitCode},
    {"warehouseCostMarkupPercentage", ItemColumn::WarehouseCostMarkupPercentage},
};

} // namespace

AdvancedSearchController::AdvancedSearchController(std::shared_ptr<ItemService> items,
                                                   const std::vector<Filter> &applied)
    : m_items(std::move(items))
{
    // Every field gets a key, even without a filter, because clearAll() only reaches the keys that
    // exist.
    for (const Field &field : fields) {
        const auto *filter = firstWhere(applied, [&](const Filter &each) { return each.column == field.column; });
        m_texts[field.name] = filter ? filter->text : QString();
    }
}

QStringList AdvancedSearchController::itemGroups() const
{
    return mapTexts(m_groups, &TitledItem::title);
}

void AdvancedSearchController::setText(const QString &column, const QString &text)
{
    m_texts[column] = text;
    emit changed();
}

void AdvancedSearchController::clearAll()
{
    for (QVariant &text : m_texts)
        text = QString();
    emit changed();
}

std::vector<Filter> AdvancedSearchController::filters() const
{
    return mapL(fields, [this](const Field &field) {
        const QString text = m_texts[field.name].toString();
        if (field.column != ItemColumn::ItemGroupId)
            return Filter{field.column, text};
        const auto *group =
            firstWhere(m_groups, [&](const TitledItem &each) { return equalsIgnoreCase(each.title, text); });
        // Text that matches no loaded group goes out unchanged, so an id seeded by the constructor
        // still works before the groups have arrived.
        return Filter{field.column, group && !text.isEmpty() ? group->id : text};
    });
}

Task<> AdvancedSearchController::loadChoices()
{
    m_groups = co_await m_items->getItemGroups();
    const auto *applied =
        firstWhere(m_groups, [this](const TitledItem &group) { return m_texts[groupField] == group.id; });
    // Happens only while the text is still the seeded id; a title typed during the wait matches no
    // id and stays.
    if (applied)
        setText(groupField, applied->title);
    m_brands = co_await m_items->getItemBrands();
}
