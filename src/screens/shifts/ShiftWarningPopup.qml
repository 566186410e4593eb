import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.Shifts

// The server's warning about a shift that it has closed.
WarningPopup {
    id: root

    required property ShiftWarningController controller

    message: controller.message

    actions: PrimaryButton {
        objectName: "ok"
        focus: true
        text: Strings.valueOf("ok")
        onClicked: root.controller.accept()
    }
}
