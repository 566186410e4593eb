import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.MaterialRequests

// Confirms a submitted transfer and offers to print its document.
AppPopup {
    id: root

    required property TransferPrinting controller

    message: controller.title
    barrierDismissible: false

    footnote: AppText {
        Layout.fillWidth: true
        text: Strings.valueOf("print_material_request_message")
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    actions: [
        AppButton {
            objectName: "print"
            focus: true
            minimumWidth: 130
            isLoading: root.controller.isPrinting
            text: Strings.valueOf("print")
            color: Theme.primary
            onClicked: root.controller.printDocument()
        },
        AppButton {
            objectName: "no"
            minimumWidth: 130
            text: Strings.valueOf("no")
            onClicked: root.controller.close()
        }
    ]

    Picture {
        Layout.alignment: Qt.AlignHCenter
        name: "checkbox_true_on"
        size: 90
    }
}
