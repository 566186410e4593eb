import QtQuick
import DodoRAV.Kit

// A text button without a background, with an optional icon before or after its label.
Pressable {
    id: root

    property color color: Theme.primary
    property int fontSize: 14
    property string iconName
    property string trailingIconName
    readonly property color contentColor: enabled ? color : Theme.disabled

    implicitWidth: Math.max(88, caption.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 36
    horizontalPadding: 16
    radius: 2
    inkColor: color
    focusRingColor: color

    Row {
        id: caption

        anchors.centerIn: parent
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: root.iconName
            size: root.fontSize + 6
            color: root.contentColor
        }

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            size: root.fontSize
            bold: true
            font.underline: root.font.underline
            color: root.contentColor
            Accessible.ignored: true
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: root.trailingIconName
            size: root.fontSize + 6
            color: root.contentColor
        }
    }
}
