import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The header of a tab, which shares its row equally with the others.
Pressable {
    id: root

    property bool isSelected: false

    implicitWidth: 100
    implicitHeight: 44
    horizontalPadding: 8
    radius: 20
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTab
    Accessible.checked: isSelected

    background: Rectangle {
        radius: root.radius
        color: root.isSelected ? Theme.lightCoral : Theme.pageGrey

        Rectangle {
            y: parent.height / 2
            width: parent.width
            height: parent.height / 2
            color: parent.color
        }
    }

    contentItem: AppText {
        text: root.text
        bold: true
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
    }
}
