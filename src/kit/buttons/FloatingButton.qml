import QtQuick
import DodoRAV.Kit

// A round raised button with a white icon. Its `text` is its accessible name.
Pressable {
    id: root

    property string iconName
    property real size: 56
    property color color: Theme.primary

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    focusRingInset: -3

    background: Surface {
        radius: root.radius
        color: root.color
        elevation: 4
    }

    Icon {
        anchors.centerIn: parent
        name: root.iconName
        color: Theme.white
    }
}
