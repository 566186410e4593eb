import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit

// Prints the receipt of a finished sale, and shows how often that was done.
POSButtonWidget {
    required property SalesTransactionController sale

    objectName: "print"
    visible: sale.status.isSubmitted
    enabled: sale.rules.canPrint || isLoading
    isLoading: sale.status.isLoading
    text: sale.status.printLabel
    counter: sale.status.printCount
    onClicked: sale.printReceipt()
}
