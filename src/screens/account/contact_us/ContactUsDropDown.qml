import QtQuick
import DodoRAV.Kit

// The row that shows the chosen kind of message, or asks for one.
CustomListTile {
    property string value

    title: value || Strings.valueOf("complaint_type") + " *"
    titleLabel.size: 14
    titleLabel.bold: value !== ""
    titleLabel.color: value !== "" ? Theme.darkText : Theme.hint
    titleLabel.maximumLineCount: 2
    horizontalPadding: 0
    hasDivider: true
    Accessible.role: Accessible.ComboBox

    trailing: Icon {
        name: "keyboard_arrow_down"
        color: Theme.icon
    }
}
