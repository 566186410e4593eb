import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// A line's quantity between its minus and its plus.
RowLayout {
    id: root

    required property QuantityEntry entry
    readonly property alias field: field

    objectName: "quantityEntry"
    spacing: 10
    enabled: entry.isEnabled
    Layout.fillWidth: true

    QuantityStepButton {
        Layout.alignment: Qt.AlignBottom
        size: 26
        padding: 6
        onClicked: root.entry.minus()
    }

    NumberField {
        id: field

        objectName: "lineQuantity"
        label: Strings.valueOf("qty")
        value: root.entry.text
        horizontalAlignment: TextInput.AlignHCenter
        onEdited: text => root.entry.setText(text)
    }

    QuantityStepButton {
        Layout.alignment: Qt.AlignBottom
        isPlus: true
        size: 26
        padding: 6
        onClicked: root.entry.plus()
    }
}
