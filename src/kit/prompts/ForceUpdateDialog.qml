import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The server's demand for a newer client, which the user cannot close.
WarningPopup {
    id: root

    required property ForceUpdateController controller

    message: controller.message

    actions: PrimaryButton {
        objectName: "update"
        Layout.fillWidth: false
        minimumWidth: root.width / 3
        text: Strings.valueOf("update")
        onClicked: root.controller.update()
    }
}
