import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The heading of a list in the customer form, with the button that adds a row.
RowLayout {
    id: root

    property alias iconName: icon.name
    property alias title: title.text
    property alias canAdd: add.enabled

    signal addClicked

    spacing: 8

    Icon {
        id: icon

        size: 20
        color: Theme.primary
    }

    AppText {
        id: title

        Layout.fillWidth: true
        bold: true
        wrapMode: Text.NoWrap
    }

    IconButton {
        id: add

        objectName: "addRow"
        text: Strings.valueOf("add")
        iconName: "add_circle_outline"
        color: enabled ? Theme.primary : Theme.darkGrey
        onClicked: root.addClicked()
    }
}
