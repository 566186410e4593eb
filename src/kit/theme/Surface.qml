pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit

// A filled box that casts a soft shadow when it is raised.
Rectangle {
    id: root

    property real elevation: 0

    color: Theme.white

    Repeater {
        model: root.elevation > 0 ? 3 : 0

        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * Math.max(root.elevation, 1.5) / 3

            x: -spread
            y: root.elevation / 2 - spread
            z: -1
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.radius + spread
            color: Qt.rgba(0, 0, 0, 0.055 - 0.018 * index)
        }
    }
}
