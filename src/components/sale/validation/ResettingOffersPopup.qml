import QtQuick
import DodoRAV.Kit

// Tells the cashier that a change of the sale has taken its offers off. The button does not have the focus: the Enter
// of the next scan would close the pop-up unread, and nobody would notice that this item is not in the cart.
WarningPopup {
    id: root

    required property Controller controller

    message: Strings.valueOf("resetting_offers")
    popupWidth: 400
    barrierDismissible: false
    actions: [
        AppButton {
            objectName: "ok"
            text: Strings.valueOf("ok")
            minimumWidth: 120
            onClicked: root.controller.accept()
        }
    ]
}
