/*
 * Lets the user choose a template, narrow its variants by attribute values and tick some of them.
 * A change of template goes through useTemplate(), which resets the filters and refreshes the
 * paged list; the list then calls fetchVariants(), which reads the current template id and
 * m_filterValues. Typed values wait in the attribute rows until applyFilters() gathers them into
 * m_filterValues. Ticked variants are kept as copies apart from the list, so they outlast a
 * refresh or another template.
 */
#include "components/items/variants/item_variants_cubit.h"

#include "components/items/item_display.h"
#include "core/lists.h"
#include "core/money.h"
#include "services/session/pos_session.h"
#include "storage/items/item_repository.h"

ItemVariantsCubit::ItemVariantsCubit(std::shared_ptr<POSSession> session)
    : m_session(std::move(session)),
      m_attributes(
          this,
          {{"name", &AttributeField::name}, {"values", &AttributeField::values}, {"value", &AttributeField::text}}),
      m_pause(this, m_session->clock()),
      m_variants(this, variantRoles(), [this](PageRequest page) { return fetchVariants(page); },
                 {.pageSize = POSItemRepository::variantPageSize})
{}

void ItemVariantsCubit::load()
{
    m_variants.refresh();
    start(loadAllTemplates());
}

QStringList ItemVariantsCubit::templateTitles() const
{
    return mapTexts(*m_templates, [](const ItemTemplate &each) { return each.title.trimmed(); });
}

QString ItemVariantsCubit::currencyId() const
{
    return m_session->profileData().currency.id;
}

QString ItemVariantsCubit::currencyTitle() const
{
    return m_session->profileData().currency.title;
}

void ItemVariantsCubit::updateSelectedTemplate(int index)
{
    // An index outside the loaded templates, such as -1, leaves the present choice alone.
    if (index < 0 || index >= std::ssize(*m_templates))
        return;
    const ItemTemplate &chosen = m_templates->at(static_cast<std::size_t>(index));
    // The field settles again each time it is left.
    if (chosen.id != *m_templateId)
        useTemplate(chosen);
}

void ItemVariantsCubit::clearSelectedTemplate()
{
    // An empty template has an empty id, so hasTemplate() turns false and the refresh yields an
    // empty list.
    useTemplate({});
}

void ItemVariantsCubit::editFilterValue(int attribute, const QString &text)
{
    if (!m_attributes.hasRow(attribute))
        return;
    AttributeField field = m_attributes.at(attribute);
    field.text = text;
    m_attributes.replace(attribute, std::move(field));
    m_pause.startOnce(500ms, [this] { applyFilters(); });
}

void ItemVariantsCubit::applyFilters()
{
    m_pause.stop();
    QMap<QString, QString> values;
    for (const AttributeField &field : m_attributes.rows()) {
        // An empty text means no filter on that attribute, so its name is left out of the map.
        if (!field.text.isEmpty())
            values[field.name] = field.text;
    }
    // The exchange stores the new values and returns the old ones, so applying the same values
    // twice refreshes the list only once.
    if (std::exchange(m_filterValues, values) != values)
        m_variants.refresh();
}

void ItemVariantsCubit::removeFilterValue(int attribute)
{
    // This edit starts the pause, and applyFilters() stops it again at once, so a removed value
    // takes effect without the 500 ms wait.
    editFilterValue(attribute, {});
    applyFilters();
}

void ItemVariantsCubit::toggleItem(int row)
{
    if (!m_variants.hasRow(row))
        return;
    const POSItem &variant = m_variants.at(row);
    // Nothing erased means the variant was not ticked, so it is added. The comparison is by id
    // because a refresh replaces the rows with newly fetched items.
    if (std::erase_if(m_selectedItems, [&](const POSItem &item) { return item.id == variant.id; }) == 0)
        m_selectedItems.push_back(variant);
    // The isSelected role is computed from m_selectedItems, so the row must be told to read it
    // again; changed() does the same for hasSelection.
    m_variants.updateRow(row);
    emit changed();
}

std::vector<Role<POSItem>> ItemVariantsCubit::variantRoles() const
{
    return {{"title", &POSItem::title},
            {"price", &POSItem::price},
            {"availability", inStockText},
            {"quantity", [](const POSItem &item) { return asShortest(item.quantity); }},
            {"isSelected", [this](const POSItem &item) { return isItemSelected(item); }}};
}

bool ItemVariantsCubit::isItemSelected(const POSItem &item) const
{
    return std::ranges::count(m_selectedItems, item.id, &POSItem::id) > 0;
}

void ItemVariantsCubit::useTemplate(const ItemTemplate &chosen)
{
    m_templateText = chosen.title.trimmed();
    m_templateId = chosen.id;
    // A pause left from the previous template must not fire into the new one, and the filters must
    // be empty before the refresh, since fetchVariants() reads them.
    m_pause.stop();
    m_filterValues.clear();
    m_attributes.reset(mapL(chosen.attributes, [](const ItemTemplateAttribute &attribute) {
        return AttributeField{.name = attribute.attribute, .values = attribute.values};
    }));
    m_variants.refresh();
}

Task<> ItemVariantsCubit::loadAllTemplates()
{
    m_templates = co_await m_session->dbController().getPOSItemRepository().getAllTemplates();
}

Task<Result<std::vector<POSItem>>> ItemVariantsCubit::fetchVariants(PageRequest page) const
{
    // Without a template this stays empty and counts as a successful page, not as a failure.
    std::vector<POSItem> variants;
    if (hasTemplate()) {
        variants = co_await m_session->dbController().getPOSItemRepository().getItemVariants(
            m_session->profileData().priceList, m_templateId, page.offset, m_filterValues);
    }
    co_return Result<std::vector<POSItem>>(std::move(variants));
}
