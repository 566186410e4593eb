import QtQuick
import DodoRAV.Kit

// Tells the cashier that a change of the sale has taken its offers off.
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
            focus: true
            onClicked: root.controller.accept()
        }
    ]
}
