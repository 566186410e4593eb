// What a selector shows of one of its entries.
#pragma once

#include "kit/lists/record_list_model.h"

#include <any>

struct SelectorRow
{
    QString title;
    QString subtitle;
    // The row starts with the initials of its title.
    bool hasAvatar = false;
    // The row ends with an info button.
    bool hasDetails = false;
    bool isSelected = false;
    // The address of a small picture, such as a flag, that the row starts with.
    QString picture;
    // The entry itself; the selector fills it in.
    std::any item;

    // As SelectorTile.qml reads them.
    static std::vector<Role<SelectorRow>> roles();
};
