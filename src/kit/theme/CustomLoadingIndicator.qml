pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit

// Three dots that swell in turn while something is being waited for.
Item {
    id: root

    property bool isWhite: false
    property real size: 35
    property real phase

    implicitWidth: 1.5 * size
    implicitHeight: size
    Accessible.role: Accessible.Indicator
    Accessible.name: Strings.valueOf("loading")

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
        running: root.visible
    }

    Row {
        anchors.centerIn: parent

        Repeater {
            model: 3

            Rectangle {
                required property int index

                width: root.size / 2
                height: width
                radius: width / 2
                color: root.isWhite ? Theme.white : Theme.primary
                scale: 0.55 + 0.35 * Math.sin(2 * Math.PI * (root.phase - 0.2 * index))
            }
        }
    }
}
