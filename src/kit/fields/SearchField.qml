import QtQuick
import DodoRAV.Kit

// A search box on light grey, with a clear button while it holds text. Its owner keeps the text.
PrimaryTextFormField {
    id: root

    readonly property bool hasText: text.trim() !== ""

    // The user typed, or cleared the field.
    signal edited(string text)

    placeholderText: Strings.valueOf("search")
    topPadding: 10
    bottomPadding: 10
    prefixGap: 0
    Accessible.searchEdit: true
    onTextEdited: edited(text)

    background: Rectangle {
        radius: 10
        color: Theme.lightGrey
        border.color: Theme.primary
        border.width: root.activeFocus ? 1 : 0
    }

    prefix: Item {
        width: 14
        height: 1
    }

    suffix: IconButton {
        objectName: "searchSuffix"
        text: root.hasText ? Strings.valueOf("clear") : Strings.valueOf("search")
        iconName: root.hasText ? "close" : "search"
        size: 20
        padding: 10
        color: Theme.darkGrey
        endsEditing: false
        focusPolicy: Qt.NoFocus
        onClicked: {
            if (root.hasText) {
                root.focus = false;
                root.edited("");
            } else {
                root.forceActiveFocus();
            }
        }
    }
}
