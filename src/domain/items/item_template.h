// An item that is not sold itself: its variants are, one for each choice of attribute values.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

struct ItemTemplateAttribute
{
    // The number of its stored row; absent in a download.
    std::optional<qint64> id;
    QString attribute;
    QStringList values;

    bool operator==(const ItemTemplateAttribute &) const = default;
};

struct ItemTemplate
{
    QString id;
    QString title;
    std::vector<ItemTemplateAttribute> attributes;
    bool disabled = false;

    bool operator==(const ItemTemplate &) const = default;
};
