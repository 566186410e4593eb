import QtQuick
import DodoRAV.Kit

// The search box above a list of records. It searches when the typing pauses, and at once on Enter or its button.
PrimaryTextFormField {
    id: root

    required property DebouncedSearch search
    property color searchIconColor: Theme.amber

    implicitHeight: 50
    topPadding: 13
    bottomPadding: 13
    prefixGap: 0
    text: search.text
    font.weight: Font.Bold
    placeholderSize: 12
    Accessible.searchEdit: true
    onTextEdited: search.edit(text)
    onAccepted: search.submit()

    background: Rectangle {
        radius: 10
        color: Theme.pageGrey
        border.color: Theme.primary
        border.width: root.activeFocus ? 1 : 0
    }

    prefix: Item {
        width: 14
        height: 1
    }

    suffix: IconButton {
        objectName: "searchSuffix"
        text: root.length > 0 ? Strings.valueOf("clear") : Strings.valueOf("search")
        iconName: root.length > 0 ? "close" : "search"
        size: 24
        color: root.length > 0 ? Theme.primary : root.searchIconColor
        focusPolicy: Qt.NoFocus
        onClicked: {
            root.search.edit("");
            root.search.submit();
        }
    }
}
