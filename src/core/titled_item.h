// The two id-and-title records that the server names things with.
#pragma once

#include <QString>

#include <optional>

struct TitledItem
{
    QString id;
    QString title;

    bool operator==(const TitledItem &) const = default;
};

// An id and a title of which either may be missing.
struct LocalizedObject
{
    std::optional<QString> id;
    std::optional<QString> title;
    // What was entered for a payment method; not part of the JSON form.
    double amount = 0;

    // Throws when the id or the title is missing.
    TitledItem toTitledItem() const { return {id.value(), title.value()}; }

    bool operator==(const LocalizedObject &) const = default;
};
