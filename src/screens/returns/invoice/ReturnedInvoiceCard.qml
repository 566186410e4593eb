import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Orders
import DodoRAV.Screens.Returns

// The card of the invoice that is being returned, flush with its neighbours.
InvoiceCard {
    required property POSReturnInvoiceController controller

    Layout.fillWidth: true
    Layout.leftMargin: -leftInset
    Layout.rightMargin: -rightInset
    Layout.topMargin: -topInset
    Layout.bottomMargin: -bottomInset
    summary: controller.invoice
    offersReturn: false
    onClicked: controller.viewInvoice()
    onPrintClicked: controller.printInvoice()
}
