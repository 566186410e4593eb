import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A card that turns amber once it is ticked. Its children wrap onto as many lines as they need.
Pressable {
    id: root

    default property alias content: flow.data
    property bool isTicked: false
    property string heading

    implicitHeight: body.implicitHeight + 20
    radius: 10
    inkColor: Theme.amber
    Accessible.role: interactive ? Accessible.CheckBox : Accessible.ListItem
    Accessible.checked: isTicked

    background: Rectangle {
        radius: root.radius
        color: root.isTicked ? Qt.alpha(Theme.amber, 0.2) : Theme.pageGrey
        border.color: root.isTicked ? Theme.amber : Theme.lightGrey
    }

    ColumnLayout {
        id: body

        x: 10
        y: 10
        width: root.width - 20
        spacing: 2

        AppText {
            Layout.fillWidth: true
            Layout.margins: 5
            visible: text !== ""
            text: root.heading
            size: 12
            bold: true
            color: Theme.primary
        }

        Flow {
            id: flow

            Layout.fillWidth: true
            spacing: 10
        }
    }
}
