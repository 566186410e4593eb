import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// A warning about the batch or the serial of a line.
WarningPopup {
    id: root

    required property LineWarningController controller

    popupWidth: 400
    Accessible.name: controller.message

    AppText {
        objectName: "lineWarning"
        Layout.fillWidth: true
        text: root.controller.message
        horizontalAlignment: Text.AlignHCenter
    }

    actions: PrimaryButton {
        objectName: "ok"
        focus: true
        text: Strings.valueOf("ok")
        onClicked: root.controller.accept()
    }
}
