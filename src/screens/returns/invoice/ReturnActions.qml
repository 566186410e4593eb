import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Returns

// The buttons of the stage that the return is in.
RowLayout {
    id: root

    required property POSReturnInvoiceController controller
    property bool hasCloseButton: false

    spacing: 8

    component ActionButton: POSButtonWidget {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        useDefaultWidth: false
    }

    ActionButton {
        objectName: "validate"
        visible: root.controller.stage === POSReturnInvoiceController.Loaded
        enabled: root.controller.canValidate
        text: Strings.valueOf("validate")
        isLoading: root.controller.isValidating
        onClicked: root.controller.validate()
    }

    ActionButton {
        objectName: "create"
        visible: root.controller.stage === POSReturnInvoiceController.Loaded
        enabled: root.controller.canCreate || isLoading
        text: root.controller.canEnterAmount ? Strings.valueOf("create") : Strings.valueOf("send_to_cashier")
        isLoading: root.controller.isLoading
        onClicked: root.controller.createTransaction()

        Binding on fontSize {
            when: root.hasCloseButton && !root.controller.canEnterAmount
            value: 12
        }
    }

    ActionButton {
        objectName: "submit"
        visible: root.controller.stage === POSReturnInvoiceController.Created
        text: Strings.valueOf("submit")
        isLoading: root.controller.isLoading
        onClicked: root.controller.submitTransaction()
    }

    ActionButton {
        objectName: "printReceipt"
        visible: root.controller.stage === POSReturnInvoiceController.Submitted
        text: root.controller.printLabel
        counter: root.controller.printCount
        isLoading: root.controller.isLoading
        onClicked: root.controller.printReceipt()
    }

    ActionButton {
        objectName: "close"
        visible: root.hasCloseButton
        text: Strings.valueOf("close")
        color: Theme.darkGrey
        onClicked: root.controller.goBack()
    }
}
