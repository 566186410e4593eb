import QtQuick
import DodoRAV.Kit

// One of several rows of which one is `selected`.
CustomListTile {
    id: root

    titleLabel.size: 14
    dense: true
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    leading: Icon {
        name: root.selected ? "radio_button_checked" : "radio_button_unchecked"
        color: root.iconColor
    }
}
