// The round button with the forward arrow, which gives way to a spinner while `isLoading`.
import QtQuick
import DodoRAV.Kit

Pressable {
    id: root

    property bool isLoading: false

    implicitWidth: 60
    implicitHeight: 60
    radius: 30
    focusRingInset: -4
    text: Strings.valueOf("login")

    background: Rectangle {
        radius: root.radius
        color: Theme.primary
    }

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: "arrow_forward"
            size: 28
            color: Theme.white
            opacity: root.isLoading ? 0 : 1

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.animation
                }
            }
        }

        Spinner {
            anchors.centerIn: parent
            visible: root.isLoading
            tint: Theme.white
        }
    }
}
