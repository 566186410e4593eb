import QtQuick
import DodoRAV.Kit

// A question with two answers. Neither has the focus at first, so that a scanned barcode's Enter gives none.
WarningPopup {
    id: root

    required property ConfirmationController controller

    message: controller.message
    popupWidth: 300

    actions: [
        PrimaryButton {
            objectName: "ok"
            text: root.controller.okLabel
            onClicked: root.controller.answerWith(true)
        },
        PrimaryButton {
            objectName: "cancel"
            text: root.controller.cancelLabel
            onClicked: root.controller.answerWith(false)
        }
    ]
}
