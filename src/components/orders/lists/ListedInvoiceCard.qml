import QtQuick
import DodoRAV.Components.Orders

// The delegate of an InvoiceList's rows.
InvoiceCard {
    required property int index
    required property InvoiceList list

    onClicked: list.view(index)
    onPrintClicked: list.printInvoice(index)
    onReturnClicked: list.startReturn(index)
}
