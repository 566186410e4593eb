import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A check box with an optional label. It shows `value` and asks its owner for the opposite with `flipped`.
Pressable {
    id: root

    property bool value: false
    property int size: 22

    signal flipped(bool value)

    padding: 4
    radius: 4
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    onClicked: flipped(!value)

    contentItem: RowLayout {
        spacing: 8

        Icon {
            name: root.value ? "check_box" : "check_box_outline_blank"
            size: root.size
            color: !root.enabled ? Theme.disabled : root.value ? Theme.primary : Theme.icon
        }

        AppText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.text
            Accessible.ignored: true
        }
    }
}
