import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Forms

// The white card that shows a chosen customer, or invites to choose one.
Pressable {
    id: root

    property string name
    property bool isChosen: false
    property string placeholder
    property bool canClear: false
    property color clearColor: Theme.darkGrey

    signal clearClicked

    implicitWidth: 200
    implicitHeight: 48
    radius: 10
    text: isChosen ? name : placeholder
    Layout.fillWidth: true

    background: Surface {
        radius: root.radius
        elevation: 1
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.isChosen ? 8 : 14
        anchors.rightMargin: 6
        spacing: 10

        CustomerListItemPhotoWidget {
            visible: root.isChosen
            name: root.name
        }

        AppText {
            Layout.fillWidth: true
            text: root.text
            bold: root.isChosen
            color: root.isChosen ? Theme.primary : Theme.darkText
            maximumLineCount: 2
            Accessible.ignored: true
        }

        Icon {
            visible: !root.isChosen
            name: "keyboard_arrow_down"
        }

        IconButton {
            objectName: "clearCustomer"
            visible: root.isChosen && root.canClear
            text: Strings.valueOf("clear")
            iconName: "close"
            size: 20
            color: root.clearColor
            onClicked: root.clearClicked()
        }
    }
}
