import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A white rounded card around a column of its children, with its outer margin when it stands in a layout.
Surface {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real horizontalPadding: 10
    property real verticalPadding: 30

    implicitWidth: column.implicitWidth + 2 * horizontalPadding
    implicitHeight: column.implicitHeight + 2 * verticalPadding
    radius: 10
    Layout.fillWidth: true
    Layout.margins: 20

    ColumnLayout {
        id: column

        x: root.horizontalPadding
        y: root.verticalPadding
        width: root.width - 2 * root.horizontalPadding
        height: root.height - 2 * root.verticalPadding
    }
}
