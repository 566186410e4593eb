import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.AccountDeletion

// The last thing that the owner of a deleted account sees.
WarningPopup {
    id: root

    required property AccountDeletedController controller

    AppText {
        Layout.fillWidth: true
        text: root.controller.message + "\n\n" + Strings.valueOf("logged_out_msg")
        horizontalAlignment: Text.AlignHCenter
    }

    actions: POSButtonWidget {
        objectName: "ok"
        focus: true
        text: Strings.valueOf("ok")
        onClicked: root.controller.signOut()
    }
}
