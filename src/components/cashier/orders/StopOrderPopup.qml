import QtQuick
import DodoRAV.Kit

// Asks before an order is taken off the cashier's list for good.
WarningPopup {
    id: root

    required property ConfirmationController controller

    message: controller.message

    actions: [
        POSButtonWidget {
            objectName: "ok"
            text: root.controller.okLabel
            onClicked: root.controller.answerWith(true)
        },
        POSButtonWidget {
            objectName: "cancel"
            text: root.controller.cancelLabel
            color: Theme.amber
            onClicked: root.controller.answerWith(false)
        }
    ]
}
