import QtQuick
import DodoRAV.Kit

// One line of bold text in a white box, with a clear button once the user has typed. Its owner keeps the text.
PrimaryTextFormField {
    id: root

    property bool hasTyped: false

    // The user typed, or cleared the field.
    signal edited(string text)

    topPadding: 13
    bottomPadding: 13 + footHeight
    inset: 12
    font.weight: Font.Bold
    onTextEdited: {
        hasTyped = true;
        edited(text);
    }

    background: Item {
        FieldBox {
            width: root.width
            height: root.height - root.footHeight
            isFocused: root.activeFocus
            hasError: root.hasError
        }
    }

    suffix: ClearTextButton {
        visible: root.hasTyped && root.length > 0 && root.enabled
        onClicked: {
            root.edited("");
            root.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason);
        }
    }
}
