import QtQuick
import DodoRAV.Kit

// A form row that opens a list to choose from.
FormRow {
    required property SelectorField field
    property string title

    text: title
    value: field.selectedTitle
    iconName: enabled ? "keyboard_arrow_down" : ""
    Accessible.role: Accessible.ComboBox
    onClicked: field.open()
}
