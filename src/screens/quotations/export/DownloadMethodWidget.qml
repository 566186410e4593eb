import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// One kind of file to save the quotation as.
Pressable {
    id: root

    property alias picture: picture.name
    property alias tint: picture.tint
    property bool isSelected: false

    implicitHeight: 58
    radius: 10
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Accessible.role: Accessible.RadioButton
    Accessible.checked: isSelected

    background: Surface {
        radius: root.radius
        elevation: 1
        border.color: Theme.amber
        border.width: root.isSelected ? 2 : 0
    }

    RowLayout {
        anchors.centerIn: parent
        spacing: 10

        Picture {
            id: picture

            size: 28
        }

        AppText {
            text: root.text
            bold: true
        }
    }
}
