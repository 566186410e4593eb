import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A hairline between rows.
Item {
    id: root

    property real indent: 0
    property color color: Theme.divider

    implicitHeight: 1
    Layout.fillWidth: true

    Rectangle {
        x: root.indent
        width: root.width - 2 * root.indent
        height: root.height
        color: root.color
    }
}
