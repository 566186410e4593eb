import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// One record of the log. In a narrow window its message stands under the other parts.
Item {
    id: root

    required property string time
    required property string level
    required property bool isTrouble
    required property string loggerName
    required property string message
    readonly property bool isNarrow: width < 700

    objectName: "logRecord"
    implicitHeight: grid.implicitHeight + 17

    GridLayout {
        id: grid

        x: 8
        y: 8
        width: root.width - 16
        columns: root.isNarrow ? 3 : 4
        columnSpacing: 10
        rowSpacing: 4

        AppText {
            Layout.alignment: Qt.AlignTop
            text: root.time
            size: 12
            color: Theme.darkGrey
        }

        AppText {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 68
            text: root.level
            size: 12
            bold: true
            color: root.isTrouble ? Theme.red : Theme.darkGrey
        }

        AppText {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: root.isNarrow
            Layout.preferredWidth: 160
            text: root.loggerName
            size: 12
            bold: true
        }

        SelectableText {
            objectName: "message"
            Layout.alignment: Qt.AlignTop
            Layout.columnSpan: root.isNarrow ? 3 : 1
            Layout.preferredWidth: 1
            text: root.message
            font.pixelSize: 12
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: root.width
        indent: 15
    }
}
