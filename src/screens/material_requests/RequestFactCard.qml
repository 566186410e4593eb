import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A white card with an icon on a grey circle, followed by its text or by its children.
Pressable {
    id: root

    default property alias content: row.data
    property string iconName
    property color textColor: Theme.darkText

    implicitWidth: 150
    implicitHeight: 60
    radius: 10
    interactive: false
    focusRingColor: Theme.primary
    Layout.fillWidth: true

    background: Surface {
        radius: root.radius
        elevation: 1
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        Rectangle {
            implicitWidth: 32
            implicitHeight: 32
            radius: 16
            color: Theme.lightGrey

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: 18
                color: Theme.primary
            }
        }

        AppText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.text
            size: 13
            bold: true
            color: root.textColor
            maximumLineCount: 2
            Accessible.ignored: true
        }
    }
}
