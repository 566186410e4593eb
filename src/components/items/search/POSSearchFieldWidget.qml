import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Items

// The search box of a list. Codes are typed into it, so its text stands at the left in either language.
PrimaryTextFormField {
    id: root

    required property ItemSearchText search
    // From the first key until the clear button is pressed.
    property bool hasText: false

    text: search.text
    placeholderText: Strings.valueOf("search")
    topPadding: 13
    bottomPadding: 13
    prefixGap: 0
    font.weight: Font.Bold
    horizontalAlignment: LayoutMirroring.enabled ? TextInput.AlignRight : TextInput.AlignLeft
    Accessible.searchEdit: true
    onTextEdited: {
        hasText = true;
        search.edit(text);
    }
    onAccepted: search.enter()

    background: Surface {
        radius: 10
        elevation: 1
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
        color: Theme.amber
        endsEditing: false
        focusPolicy: Qt.NoFocus
        onClicked: {
            root.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason);
            if (root.hasText)
                root.search.clear();
            else
                root.search.submit();
            root.hasText = false;
        }
    }
}
