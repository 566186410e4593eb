// Item templates as the server sends them.
#pragma once

#include "domain/items/item_template.h"

// An attribute and the values that variants can choose from.
struct ItemTemplateAttributesOut
{
    QString attribute;
    QStringList values;

    ItemTemplateAttribute toDomainModel() const;
};

// A template with its attributes. The conversion carries over the disabled flag as well.
struct TemplateOut
{
    QString id;
    QString title;
    bool disabled = false;
    std::vector<ItemTemplateAttributesOut> attributes;

    ItemTemplate toDomainModel() const;
};

// One page of templates.
struct MasterTemplatesOut
{
    std::optional<QString> nextPage;
    int numLeft = 0;
    std::vector<TemplateOut> templates;
};
