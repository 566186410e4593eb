pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit

// A page's floating button that unfolds its children, each a CustomFloatingActionButtonWidget, upwards over the dimmed
// and blurred page.
Item {
    id: root

    default property alias actions: actionHolder.data
    // The AppDirectionalScaffold whose `floatingButton` this is.
    required property Item page
    property bool isOpen: false
    property real progress: isOpen ? 1 : 0
    // Closer together in a window that is too low for them.
    readonly property real step: Math.min(75, parent.y / Math.max(1, actionHolder.visibleChildren.length))

    function toggle() {
        if (motion.running)
            return;
        isOpen = !isOpen;
        if (isOpen)
            forceActiveFocus();
    }

    function close() {
        isOpen = false;
    }

    implicitWidth: 56
    implicitHeight: 56
    Keys.onEscapePressed: event => {
        event.accepted = isOpen;
        close();
    }
    onVisibleChanged: close()

    Behavior on progress {
        NumberAnimation {
            id: motion

            duration: 250
            easing.type: Easing.BezierSpline
            easing.bezierCurve: root.progress < 1 ? [0.4, 0, 0.2, 1, 1, 1] : [0.25, 0.46, 0.45, 0.94, 1, 1]
        }
    }

    Item {
        id: overlay

        parent: root.page
        anchors.fill: parent
        z: root.parent.z - 0.5
        visible: root.progress > 0
        opacity: root.progress

        Item {
            id: pageCopy

            anchors.fill: parent

            Repeater {
                model: overlay.visible ? Array.from(root.page.children).filter(part => part.z < overlay.z && part.height > 0) : []

                ShaderEffectSource {
                    required property Item modelData

                    x: modelData.x
                    y: modelData.y
                    z: modelData.z
                    width: modelData.width
                    height: modelData.height
                    sourceItem: modelData
                    mipmap: true
                }
            }
        }

        // Drawn small and stretched again, the page comes out blurred.
        ShaderEffectSource {
            anchors.fill: parent
            sourceItem: pageCopy
            hideSource: true
            textureSize.width: Math.ceil(width / 5)
            textureSize.height: Math.ceil(height / 5)
        }

        Rectangle {
            anchors.fill: parent
            color: "#80000000"
        }

        MouseArea {
            objectName: "fabOverlay"
            anchors.fill: parent
            enabled: root.progress > 0.5
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
            onClicked: root.toggle()
        }
    }

    Item {
        id: actionHolder

        anchors.fill: parent
        anchors.margins: 8
        visible: root.progress > 0
        opacity: root.progress
    }

    FloatingButton {
        objectName: "fab"
        anchors.centerIn: parent
        text: root.isOpen ? Strings.valueOf("close") : Strings.valueOf("more_actions")
        iconName: root.progress > 0.5 ? "close" : "menu"
        size: 56 - 16 * root.progress
        rotation: 90 * root.progress
        onClicked: root.toggle()
    }
}
