import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Orders
import DodoRAV.Kit

// The frame of an order's or an invoice's card: a status line, its children as a table of fields, and its buttons.
Pressable {
    id: root

    default property alias fields: table.data
    required property documentSummary summary
    property alias header: headerRow.data
    property alias buttons: buttonRow.data
    // Stands in the place of the status.
    property string title
    property bool hasButtons: false
    property bool hasStatusChip: false
    property int columns: Window.width > Window.height || Window.width >= 600 ? 3 : 2

    // Room for the shadow, and between neighbours.
    leftInset: 10
    rightInset: 10
    topInset: 6
    bottomInset: 6
    implicitHeight: body.implicitHeight + 2 * body.y
    radius: 14
    text: summary.number
    focusRingColor: Theme.primary
    focusRingInset: 3
    inkColor: "transparent"

    background: Surface {
        radius: 12
        elevation: root.hovered ? 4 : 1.5
        border.color: Theme.lightGrey
    }

    ColumnLayout {
        id: body

        x: 24
        y: 18
        width: root.width - 2 * x
        height: root.height - 2 * y
        spacing: 10

        RowLayout {
            id: headerRow

            Layout.fillHeight: false
            spacing: 8

            DocumentStatus {
                objectName: "status"
                visible: root.title === ""
                text: root.summary.status
                tone: root.summary.statusTone
                isChip: root.hasStatusChip
            }

            AppText {
                Layout.fillWidth: true
                text: root.title
                bold: true
                maximumLineCount: 1
            }
        }

        GridLayout {
            id: table

            columns: root.columns
            columnSpacing: 8
            rowSpacing: 10
        }

        RowLayout {
            id: buttonRow

            Layout.alignment: Qt.AlignRight | Qt.AlignBottom
            Layout.fillWidth: false
            visible: root.hasButtons
            spacing: 10
        }
    }
}
