import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The large module tile of the home screen, with its outer margin when it stands in a layout.
Pressable {
    id: root

    property string picture
    property real pictureSize: 20

    implicitHeight: 95
    padding: 20
    radius: 10
    focusRingInset: -3
    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.topMargin: 8
    Layout.bottomMargin: 8

    background: Surface {
        radius: root.radius
        elevation: 2
        color: Theme.primary

        Picture {
            anchors.fill: parent
            anchors.leftMargin: root.radius
            anchors.rightMargin: root.radius
            name: "module-background"
            fillMode: Image.Stretch
            mirror: root.mirrored
        }
    }

    contentItem: RowLayout {
        spacing: 30

        Picture {
            name: root.picture
            size: root.pictureSize
            tint: Theme.white
        }

        AppText {
            Layout.fillWidth: true
            text: root.text
            size: 16
            bold: true
            color: Theme.white
            maximumLineCount: 2
            Accessible.ignored: true
        }

        Picture {
            name: root.mirrored ? "left-arrow" : "right-arrow"
            size: 20
            tint: Theme.white
        }
    }
}
