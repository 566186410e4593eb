import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

// A round button that shows an icon or a picture. Its `text` is its tool tip and its accessible name.
Pressable {
    id: root

    property string iconName
    property string picture
    property int size: 24
    property color color: Theme.darkText
    // Off, a picture keeps its own colours.
    property bool tinted: true

    implicitWidth: size + 2 * padding
    implicitHeight: size + 2 * padding
    padding: 8
    radius: Math.min(width, height) / 2
    inkColor: color
    focusRingColor: color
    ToolTip.text: text
    ToolTip.visible: hovered && !down && text !== ""
    ToolTip.delay: 700

    contentItem: Item {
        opacity: root.enabled ? 1 : 0.38

        Icon {
            anchors.centerIn: parent
            name: root.iconName
            size: root.size
            color: root.color
        }

        Picture {
            anchors.centerIn: parent
            width: root.size
            height: root.size
            name: root.picture
            tint: root.tinted ? root.color : "transparent"
        }
    }
}
