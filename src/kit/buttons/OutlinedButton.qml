import QtQuick
import DodoRAV.Kit

// A text button in a frame of its colour.
FlatButton {
    id: root

    implicitHeight: 34
    fontSize: 12
    radius: height / 2

    background: Rectangle {
        radius: root.radius
        color: "transparent"
        border.color: root.contentColor
    }
}
