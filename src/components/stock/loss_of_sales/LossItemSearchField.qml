import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Stock

// The search that adds items to a lost sale.
PrimaryTextFormField {
    id: root

    required property LossItemSearch search

    objectName: "lossItemSearch"
    label: Strings.valueOf("loss_search_items")
    text: search.text
    prefixGap: 0
    Keys.onDownPressed: search.moveHighlight(1)
    Keys.onUpPressed: search.moveHighlight(-1)
    Keys.onEscapePressed: event => {
        event.accepted = popup.visible;
        search.dismiss();
    }
    onAccepted: search.pickHighlighted()
    onTextEdited: search.search(text)
    onReleased: search.search(text)

    background: Rectangle {
        radius: 10
        border.color: root.activeFocus ? Theme.primary : Theme.grey
    }

    prefix: Icon {
        width: 44
        name: "search"
        color: Theme.darkGrey
    }

    // Sized by the window rather than by the field, so that a long name and its price share one line.
    SuggestionPopup {
        id: popup

        objectName: "itemSuggestions"
        field: root
        width: (root.Window.width > root.Window.height ? 0.4 : 0.85) * root.Window.width
        height: 200
        visible: root.activeFocus && suggestions.length > 0
        suggestions: root.search.titles
        subtitles: root.search.ids
        notes: root.search.prices
        highlightedIndex: root.search.highlightedIndex
        onPicked: index => root.search.pick(index)
    }
}
