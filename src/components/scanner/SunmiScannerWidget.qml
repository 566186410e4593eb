import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Scanner

// The scanner's trigger on the screen: it reads while the panel is held, by pointer or with Space.
Pressable {
    id: root

    required property ScannerController controller

    objectName: "scanTrigger"
    text: Strings.valueOf("hold_to_scan")
    implicitHeight: Math.min(Window.width, Window.height) / 2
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

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 8

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "qr_code_scanner"
            size: 64
            color: Theme.primary
        }

        AppText {
            Layout.fillWidth: true
            text: root.text
            size: 20
            bold: true
            font.capitalization: Font.AllUppercase
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ScannerListener {
        controller: root.controller
    }
}
