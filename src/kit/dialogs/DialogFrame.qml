import QtQuick
import DodoRAV.Kit

// The base of every dialog: a barrier over the window, a tap on which goes back, and a `card` for it to place.
ViewFrame {
    id: root

    property bool barrierDismissible: true
    // Runs from 0 to 1 while the dialog appears.
    property real entrance

    // A share of the window's width, widened where a narrow window would leave too little to use.
    function usableWidth(wanted: real, atLeast: real): real {
        return Math.min(Math.max(wanted, atLeast), width - 32);
    }

    Accessible.role: Accessible.Dialog

    NumberAnimation on entrance {
        to: 1
        duration: Theme.shortAnimation
        easing.type: Easing.OutCubic
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.barrier
        opacity: root.entrance
    }

    MouseArea {
        objectName: "barrier"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
        // Keeps the second half of a double click on whatever opened the dialog from closing it again.
        onDoubleClicked: mouse => mouse.accepted = true
        onClicked: {
            if (root.barrierDismissible)
                root.goBack();
        }
    }
}
