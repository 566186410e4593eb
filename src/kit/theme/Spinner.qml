import QtQuick
import DodoRAV.Kit

// A turning arc, for places too small for the three dots.
Picture {
    id: root

    name: "spinner"
    size: 24
    tint: Theme.primary
    Accessible.role: Accessible.Indicator
    Accessible.name: Strings.valueOf("loading")

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: root.visible
    }
}
