import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// Grey rows that stand in for a listing's first page.
Column {
    objectName: "listingSkeleton"
    clip: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Strings.valueOf("loading")

    Repeater {
        model: 10

        Item {
            width: parent?.width ?? 0
            height: 68

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                spacing: 15

                Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 20
                    color: Theme.lightGrey
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 16
                    radius: 8
                    color: Theme.lightGrey
                }
            }
        }
    }
}
