import QtQuick
import DodoRAV.Kit

// A square button above the item list, filled while it is on.
IconButton {
    id: root

    property bool isFilled: true

    implicitWidth: 35
    implicitHeight: 35
    size: 20
    radius: 10
    color: isFilled ? Theme.white : Theme.darkGrey
    focusRingColor: Theme.darkText

    background: Rectangle {
        radius: root.radius
        color: root.isFilled ? Theme.primary : Theme.lightGrey
    }
}
