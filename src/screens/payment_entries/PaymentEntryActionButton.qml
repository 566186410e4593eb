import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// "Submit", and in its place "Print" once the entry is booked.
Row {
    id: root

    required property POSPaymentEntryController controller

    POSButtonWidget {
        objectName: "submit"
        visible: !root.controller.isSubmitted
        enabled: root.controller.canSubmit || isLoading
        isLoading: root.controller.isSubmitting
        text: Strings.valueOf("submit")
        onClicked: root.controller.submitPaymentEntry()
    }

    POSButtonWidget {
        objectName: "print"
        visible: root.controller.isSubmitted
        isLoading: root.controller.isPrinting
        counter: root.controller.printCount
        text: counter > 0 ? Strings.valueOf("reprint") : Strings.valueOf("print")
        onClicked: root.controller.printReceipt()
    }
}
