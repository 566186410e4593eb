import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Account

// Tells what has become of a request about the account's deletion.
AppPopup {
    id: root

    required property DeletionMessage controller

    barrierDismissible: false

    AppText {
        objectName: "message"
        Layout.fillWidth: true
        text: root.controller.text
        horizontalAlignment: Text.AlignHCenter
    }

    actions: POSButtonWidget {
        objectName: "ok"
        focus: true
        text: Strings.valueOf("ok")
        onClicked: root.controller.accept()
    }
}
