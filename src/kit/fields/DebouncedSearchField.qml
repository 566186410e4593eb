import QtQuick
import DodoRAV.Kit

// A search box whose search starts when the typing pauses, or at once on Enter.
SearchField {
    required property DebouncedSearch search

    text: search.text
    onEdited: typed => search.edit(typed)
    onAccepted: search.submit()
}
