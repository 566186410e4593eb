import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Account

// Asks whether the account is really to be deleted.
WarningPopup {
    id: root

    required property DeleteAccountController controller

    AppText {
        Layout.fillWidth: true
        text: Strings.valueOf("delete_account_hint_1") + "\n\n" + root.controller.question
        horizontalAlignment: Text.AlignHCenter
    }

    POSErrorWidget {
        visible: text !== ""
        text: root.controller.error
        color: Theme.red
    }

    actions: [
        POSButtonWidget {
            objectName: "continue"
            text: Strings.valueOf("continue")
            isLoading: root.controller.isLoading
            onClicked: root.controller.proceed()
        },
        FlatButton {
            objectName: "cancel"
            focus: true
            text: Strings.valueOf("cancel")
            onClicked: root.goBack()
        }
    ]
}
