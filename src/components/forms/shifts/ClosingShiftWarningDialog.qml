import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// Asks whether to close a shift whose closing amounts add up to nothing. Accepted means yes.
AdaptiveDialog {
    id: root

    required property Controller controller

    dialogWidth: width / 3 + 40
    dialogHeight: naturalHeight
    hasCloseButton: false
    barrierDismissible: false
    padding: 20
    spacing: 16

    Picture {
        Layout.alignment: Qt.AlignHCenter
        name: "error_toast_icon"
        size: 56
        tint: Theme.primary
    }

    AppText {
        Layout.fillWidth: true
        text: Strings.valueOf("no_amount_to_close_shift_message")
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    RowLayout {
        spacing: 10

        LoadingButton {
            objectName: "ok"
            Layout.preferredWidth: 1
            text: Strings.valueOf("close_shift")
            color: Theme.primary
            onClicked: root.controller.accept()
        }

        LoadingButton {
            objectName: "cancel"
            Layout.preferredWidth: 1
            text: Strings.valueOf("no")
            color: Theme.amber
            onClicked: root.controller.close()
        }
    }
}
