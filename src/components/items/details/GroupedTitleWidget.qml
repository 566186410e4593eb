import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A titled card whose children stand in two columns.
Surface {
    id: root

    default property alias boxes: grid.data
    property string title

    implicitHeight: column.implicitHeight + 24
    radius: 10
    elevation: 4
    Layout.fillWidth: true

    ColumnLayout {
        id: column

        x: 12
        y: 12
        width: root.width - 24
        spacing: 10

        AppText {
            Layout.fillWidth: true
            text: root.title
            size: 16
            bold: true
        }

        GridLayout {
            id: grid

            columns: 2
            columnSpacing: 12
            rowSpacing: 12
        }
    }
}
