/*
 * Keeps templates in three tables: the templates, their attributes and the values of those.
 * Reading loads each table once and puts the parts together in memory, from the values up. Saving
 * goes the other way, since values need the id of their attribute's row.
 */
#include "storage/items/template_dao.h"

#include "core/lists.h"
#include "storage/key_index.h"

namespace {

// An attribute as it is stored, with the template it belongs to. Its values are not a column here
// but rows of their own.
struct TemplateAttributeEntity : ItemTemplateAttribute
{
    QString templateId;
};

struct TemplateAttributeValueEntity
{
    qint64 attributeId = 0;
    QString value;
};

const Table<ItemTemplate> templateTable("TemplateEntity", {COLUMN(id), COLUMN(title), COLUMN(disabled)},
                                        {.columns = {"id"}});

const Table<TemplateAttributeEntity> attributeTable("TemplateAttributeEntity",
                                                    {COLUMN(id), COLUMN(templateId), COLUMN(attribute)});
const KeyIndex byTemplate("TemplateAttributeEntity", "templateId");

const Table<TemplateAttributeValueEntity> valueTable("TemplateAttributeValueEntity",
                                                     {COLUMN(attributeId), COLUMN(value)});
const KeyIndex byAttribute("TemplateAttributeValueEntity", "attributeId");

// Returns the id of the stored row if the template already has the attribute, so that the values
// pointing to it stay attached.
qint64 saveAttribute(Connection &db, const QString &templateId, const QString &attribute)
{
    const auto stored =
        attributeTable.selectOne(db, "WHERE " + byTemplate.equals(db) + " AND attribute = ?2", templateId, attribute);
    return stored ? *stored->id : attributeTable.insert(db, {{.attribute = attribute}, templateId});
}

// A value that stays keeps its row and so its id.
void keepValues(Connection &db, qint64 attributeId, QStringList values)
{
    // The stored values are read once before the inserts, so a new value listed twice would
    // otherwise get two rows.
    values.removeDuplicates();
    // With S and M stored and M and L listed, this deletes S, M stays, and L is inserted below. An
    // empty list deletes all values of the attribute.
    db.execute("DELETE FROM TemplateAttributeValueEntity WHERE " + byAttribute.equals(db)
                   + " AND value NOT IN (SELECT value FROM json_each(?2))",
               attributeId, values);
    const auto stored = mapTexts(valueTable.select(db, "WHERE " + byAttribute.equals(db), attributeId),
                                 &TemplateAttributeValueEntity::value);
    for (const auto &value : values) {
        if (!stored.contains(value))
            valueTable.insert(db, {attributeId, value});
    }
}

} // namespace

std::vector<ItemTemplate> TemplateDAO::getAllTemplates(Connection &db)
{
    QHash<qint64, QStringList> valuesOf;
    for (const auto &row : valueTable.select(db, "ORDER BY id"))
        valuesOf[row.attributeId] << row.value;

    QHash<QString, std::vector<ItemTemplateAttribute>> attributesOf;
    for (auto &row : attributeTable.select(db, "ORDER BY id")) {
        // take() gives an empty list for an attribute without values.
        row.values = valuesOf.take(*row.id);
        attributesOf[row.templateId].push_back(row);
    }

    auto templates = templateTable.select(db, "WHERE disabled = 0 ORDER BY rowid");
    for (auto &itemTemplate : templates)
        itemTemplate.attributes = attributesOf.take(itemTemplate.id);
    return templates;
}

void TemplateDAO::saveTemplates(Connection &db, const std::vector<ItemTemplate> &templates)
{
    for (const auto &itemTemplate : templates) {
        templateTable.save(db, itemTemplate);
        // An attribute listed twice ends up with the values of its last entry, as both share one
        // row.
        for (const auto &attribute : itemTemplate.attributes)
            keepValues(db, saveAttribute(db, itemTemplate.id, attribute.attribute), attribute.values);
    }
}
