import QtQuick
import DodoRAV.Kit

// The sign-in background: the primary colour with three decorative shapes, which keep their places in both directions.
Rectangle {
    id: root

    color: Theme.primary
    clip: true

    component Decoration: Picture {
        property real rightMargin

        width: Math.max(0, parent.width - x - rightMargin)
    }

    Decoration {
        name: "top_rectangle"
        x: 175
        rightMargin: 11
        opacity: 0.5
    }

    Decoration {
        name: "right_rectangle"
        x: 244
        y: 66
        rightMargin: -11
    }

    Decoration {
        name: "left_rectangle"
        x: 48
        y: 156
        rightMargin: 208
    }
}
