// An error banner that can be swiped away sideways.
import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

Item {
    id: root

    property string message

    signal dismissed

    implicitHeight: 52
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    Rectangle {
        id: box

        width: root.width
        height: root.height
        radius: 10
        color: Theme.white
        opacity: 1 - Math.abs(x) / width

        RowLayout {
            anchors.centerIn: parent
            spacing: 20

            Picture {
                name: "error-marker"
                size: 24
            }

            AppText {
                objectName: "errorMessage"
                Layout.preferredWidth: Math.min(Window.width * 0.667, box.width - 84)
                text: root.message
                size: 10
                color: Theme.red
                maximumLineCount: 2
            }
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            drag.target: box
            drag.axis: Drag.XAxis
            onReleased: {
                if (Math.abs(box.x) > Math.min(box.width * 0.4, 150))
                    root.dismissed();
                box.x = 0;
            }
        }
    }
}
