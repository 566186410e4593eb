/*
 * Ties each role name to a field of the row, except the initials, which are computed from the
 * title and stay empty without an avatar.
 */
#include "kit/selectors/selector_row.h"

#include "core/text.h"

std::vector<Role<SelectorRow>> SelectorRow::roles()
{
    return {{"title", &SelectorRow::title},
            {"subtitle", &SelectorRow::subtitle},
            {"picture", &SelectorRow::picture},
            {"initials", [](const SelectorRow &row) { return row.hasAvatar ? getInitials(row.title) : QString(); }},
            {"hasDetails", &SelectorRow::hasDetails},
            {"selected", &SelectorRow::isSelected}};
}
