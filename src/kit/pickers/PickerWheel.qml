pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// One wheel of a picker. It shows the `labels` around its value, and asks for turns by drag, tap, scroll or arrow key.
Item {
    id: root

    // The middle one is the value.
    property var labels: []
    property string name
    readonly property int reach: Math.floor(labels.length / 2)
    readonly property real rowHeight: 36

    signal turned(int steps)

    implicitHeight: 5 * rowHeight
    clip: true
    activeFocusOnTab: true
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 60
    Accessible.role: Accessible.SpinBox
    Accessible.name: name
    Accessible.description: labels[reach] ?? ""
    Accessible.onIncreaseAction: turned(1)
    Accessible.onDecreaseAction: turned(-1)
    Keys.onUpPressed: turned(-1)
    Keys.onDownPressed: turned(1)

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 4
        height: root.rowHeight
        radius: 8
        color: Theme.lightGrey
        border.color: Theme.primary
        border.width: root.activeFocus ? 2 : 0
    }

    Repeater {
        model: root.labels.length

        AppText {
            required property int index
            readonly property real distance: index - root.reach + grip.offset / root.rowHeight

            y: Math.round((root.height - height) / 2 + distance * root.rowHeight)
            width: root.width
            text: root.labels[index]
            size: 16
            bold: index === root.reach
            opacity: Math.max(0, 1 - 0.28 * Math.abs(distance))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: grip

        property real restY
        property real offset: 0
        property bool hasMoved: false
        property real scrolled: 0

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            root.forceActiveFocus(Qt.MouseFocusReason);
            restY = mouse.y;
            hasMoved = false;
        }
        onPositionChanged: mouse => {
            const steps = Math.round((restY - mouse.y) / root.rowHeight);
            hasMoved = hasMoved || Math.abs(mouse.y - restY) > 8;
            restY -= steps * root.rowHeight;
            offset = mouse.y - restY;
            root.turned(steps);
        }
        onReleased: mouse => {
            offset = 0;
            if (!hasMoved)
                root.turned(Math.round((mouse.y - height / 2) / root.rowHeight));
        }
        onCanceled: offset = 0
        onWheel: wheel => {
            scrolled -= wheel.angleDelta.y / 120;
            const steps = Math.trunc(scrolled);
            scrolled -= steps;
            root.turned(steps);
        }
    }
}
