import QtQuick
import DodoRAV.Kit

// Asks for a refresh when its view is pulled down or F5 is pressed in it. The view must be able to overshoot.
Item {
    id: root

    required property Flickable view
    property bool isRefreshing: false
    readonly property real pull: enabled && view.dragging ? Math.max(0, -view.verticalOvershoot) : 0

    signal refreshRequested

    anchors.fill: parent

    ShortcutScope {
        target: root.view

        KeyShortcut {
            key: Qt.Key_F5
            enabled: root.enabled
            onActivated: root.refreshRequested()
        }
    }

    Connections {
        target: root.view

        function onDragEnded() {
            if (root.enabled && root.view.verticalOvershoot < -60)
                root.refreshRequested();
        }
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.pull / 2 - height / 2
        visible: root.pull > 0
        name: "refresh"
        color: root.pull > 60 ? Theme.primary : Theme.grey
        rotation: 4 * root.pull
    }

    Surface {
        objectName: "refreshing"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 40
        height: 40
        visible: root.isRefreshing
        radius: 20
        elevation: 3

        Spinner {
            anchors.centerIn: parent
        }
    }
}
