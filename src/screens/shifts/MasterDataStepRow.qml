import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// One step of the download: blank until it starts, then its title with its progress or outcome, and why it failed.
ColumnLayout {
    id: root

    required property string title
    required property string message
    required property bool isRunning
    required property string mark
    required property real progress

    spacing: 0

    RowLayout {
        Layout.minimumHeight: 30

        AppText {
            Layout.fillWidth: true
            text: root.isRunning || root.mark !== "" ? root.title : ""
        }

        Spinner {
            visible: root.isRunning && root.progress === 0
            size: 20
        }

        ProgressRing {
            visible: root.isRunning && root.progress > 0
            size: 20
            thickness: 3
            value: root.progress

            Behavior on value {
                NumberAnimation {
                    duration: 500
                }
            }
        }

        Picture {
            objectName: root.mark
            visible: name !== ""
            name: root.mark
            size: 20
        }
    }

    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.message
        size: 12
        color: Theme.red
    }
}
