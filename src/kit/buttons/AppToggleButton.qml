import QtQuick
import DodoRAV.Kit

// An on/off row. It shows `value` and asks its owner for the opposite with `flipped`.
CustomListTile {
    id: root

    property bool value: false
    property string labelOn
    property string labelOff: labelOn

    signal flipped(bool value)

    title: value ? labelOn : labelOff
    dense: true
    verticalDensity: -2
    horizontalDensity: -2
    horizontalPadding: 10
    radius: 5
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    onClicked: flipped(!value)

    trailing: Picture {
        name: root.value ? "switch_on" : "switch_off"
        size: 36
        mirror: root.mirrored
        opacity: root.enabled ? 1 : 0.5
    }
}
