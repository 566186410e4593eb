import QtQuick
import DodoRAV.Kit

// The plus or the minus beside a quantity.
IconButton {
    property bool isPlus: false
    property bool isGrey: !enabled

    objectName: isPlus ? "plus" : "minus"
    text: isPlus ? Strings.valueOf("increase_quantity") : Strings.valueOf("decrease_quantity")
    iconName: isPlus ? "add_circle" : "remove_circle"
    size: 25
    padding: 3
    color: isGrey ? Theme.grey : Theme.primary
}
