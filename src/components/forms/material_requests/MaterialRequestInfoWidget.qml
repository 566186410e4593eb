import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit

// The number of a new material request. A tap on it, or Ctrl+C, copies it.
AppPopup {
    id: root

    required property MaterialRequestInfoController controller

    message: controller.message
    barrierDismissible: false
    onMessageTapped: controller.copyNumber()
    Keys.onPressed: event => {
        event.accepted = event.matches(StandardKey.Copy);
        if (event.accepted)
            controller.copyNumber();
    }

    actions: PrimaryButton {
        objectName: "ok"
        Layout.fillWidth: false
        minimumWidth: root.width / 5
        text: Strings.valueOf("ok")
        onClicked: root.controller.accept()
    }

    Picture {
        Layout.alignment: Qt.AlignHCenter
        name: "checkbox_true_on"
        size: 90
    }
}
