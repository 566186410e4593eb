import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The coloured band that greets the user.
Rectangle {
    id: root

    required property string fullName

    implicitHeight: greeting.implicitHeight + 48
    radius: 24
    color: Theme.primary

    // Squares off the upper corners.
    Rectangle {
        width: root.width
        height: root.radius
        color: root.color
    }

    ColumnLayout {
        id: greeting

        anchors.centerIn: parent
        width: root.width - 48
        spacing: 4

        AppText {
            Layout.fillWidth: true
            text: Strings.valueOf("welcome")
            size: 16
            color: Theme.white
        }

        RowLayout {
            spacing: 8

            AppText {
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: root.fullName
                size: 22
                bold: true
                color: Theme.white
                maximumLineCount: 2
            }

            // A picture, since not every machine has a font with the emoji.
            Picture {
                name: "waving_hand"
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }
}
