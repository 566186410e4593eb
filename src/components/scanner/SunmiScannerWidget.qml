import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Scanner

// The scanner's trigger on the screen: it reads while the panel is held, by pointer or with Space.
Pressable {
    id: root

    required property ScannerController controller

    objectName: "scanTrigger"
    text: Strings.valueOf("hold_to_scan")
    implicitHeight: Window.width / 2
    radius: 10
    onDownChanged: controller.setTriggerHeld(down)

    background: Rectangle {
        radius: root.radius
        color: Theme.pageGrey

        Picture {
            anchors.fill: parent
            name: "module-background"
            fillMode: Image.Stretch
        }
    }

    AppText {
        anchors.centerIn: parent
        width: parent.width - 32
        text: root.text
        size: 20
        bold: true
        font.capitalization: Font.AllUppercase
        horizontalAlignment: Text.AlignHCenter
    }

    ScannerListener {
        controller: root.controller
    }
}
