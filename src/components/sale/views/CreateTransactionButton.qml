import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit

// Completes the sale with the payments as they are entered, or pays the advance of its order.
POSButtonWidget {
    required property SalesTransactionController sale
    property string label: Strings.valueOf("create")

    objectName: "create"
    visible: sale.rules.showCheckout && !sale.status.isStored
    enabled: sale.rules.canCreate || isLoading
    isLoading: sale.status.isLoading
    text: sale.status.isPayingAdvance ? Strings.valueOf("pay_advance") : label
    onClicked: sale.createTransaction()
}
