import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Account

// Asks whether the pending deletion of the account is to be called off.
AppPopup {
    id: root

    required property DeleteAccountController controller

    AppText {
        Layout.fillWidth: true
        text: Strings.valueOf("confirm_cancellation")
        size: 16
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    AppText {
        Layout.fillWidth: true
        text: Strings.valueOf("confirm_cancellation_question")
        horizontalAlignment: Text.AlignHCenter
    }

    actions: [
        POSButtonWidget {
            objectName: "confirm"
            focus: true
            text: Strings.valueOf("confirm")
            isLoading: root.controller.isLoading
            onClicked: root.controller.confirmCancellation()
        },
        FlatButton {
            objectName: "dismiss"
            text: Strings.valueOf("dismiss")
            onClicked: root.goBack()
        }
    ]
}
