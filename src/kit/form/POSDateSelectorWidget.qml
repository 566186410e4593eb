import QtQuick
import DodoRAV.Kit

// A form row that opens the date wheels.
FormRow {
    required property PastDateField field
    property string label

    text: label
    value: field.text
    iconName: "calendar_today"
    iconColor: Theme.amber
    onClicked: field.open()
}
