// The lookup records that hold more than an id and a title.
#pragma once

#include <QString>

struct ActiveIngredient
{
    QString id;
    QString title;
    QString group;

    bool operator==(const ActiveIngredient &) const = default;
};

struct UOMEntity
{
    QString id;
    bool mustBeWholeNumber = false;

    bool operator==(const UOMEntity &) const = default;
};
