import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cashier
import DodoRAV.Kit

// Announces a new order and offers to print it.
AppPopup {
    id: root

    required property PrintingOptionsController controller

    Accessible.name: controller.title

    Picture {
        Layout.alignment: Qt.AlignHCenter
        name: "checkbox_true_on"
        size: 90
    }

    AppText {
        objectName: "dialogTitle"
        Layout.fillWidth: true
        text: root.controller.title
        size: 16
        bold: true
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter
    }

    AppText {
        Layout.fillWidth: true
        text: Strings.valueOf("print_order_message")
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    actions: [
        POSButtonWidget {
            objectName: "ok"
            text: Strings.valueOf("print")
            isLoading: root.controller.isPrinting
            onClicked: root.controller.printOrder()
        },
        POSButtonWidget {
            objectName: "cancel"
            text: Strings.valueOf("no")
            color: Theme.amber
            enabled: !root.controller.isPrinting
            onClicked: root.controller.goBack()
        }
    ]
}
