// The text of a POSSearchFieldWidget, reported once the typing pauses or shortly after Enter, but not for both.
#pragma once

#include "kit/fields/debounced_search.h"

class ItemSearchText : public DebouncedSearch
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ItemSearchText(Controller *parent, Clock &clock, std::function<void()> onSearch)
        : DebouncedSearch(parent, clock, std::move(onSearch), 500ms)
    {}

    Q_INVOKABLE void enter() { submitAfter(200ms); }

    Q_INVOKABLE void clear()
    {
        reset();
        submit();
    }
};
