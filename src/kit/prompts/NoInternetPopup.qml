import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// Says that a step needs the server, which cannot be reached.
DialogFrame {
    id: root

    required property Controller controller

    Accessible.name: Strings.valueOf("no_internet")

    DialogCard {
        anchors.centerIn: parent
        width: root.usableWidth(root.width / 2, 300)
        height: column.implicitHeight + 68
        radius: 10
        opacity: root.entrance

        ColumnLayout {
            id: column

            x: 20
            y: 44
            width: parent.width - 40

            Picture {
                Layout.fillWidth: true
                Layout.preferredHeight: root.height / 3
                name: "no_internet_image"
            }

            AppText {
                Layout.fillWidth: true
                text: Strings.valueOf("no_internet")
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }

        CloseButton {
            onClicked: root.goBack()
        }
    }
}
