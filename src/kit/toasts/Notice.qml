import QtQuick

// The box of a toast, banner or snackbar, which fades in and out.
Rectangle {
    id: root

    property bool shown: false
    property bool isReady: false

    opacity: shown && isReady ? 1 : 0
    visible: shown || opacity > 0
    Accessible.role: Accessible.AlertMessage
    Component.onCompleted: isReady = true

    Behavior on opacity {
        NumberAnimation {
            duration: 256
        }
    }
}
