import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The white card with the salesman picture, and its children beside that.
Surface {
    default property alias content: row.data

    implicitWidth: 260
    implicitHeight: 48
    radius: 10
    elevation: 1
    opacity: enabled ? 1 : 0.5

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 6
        spacing: 10

        Picture {
            name: "salesman"
            size: 24
        }
    }
}
