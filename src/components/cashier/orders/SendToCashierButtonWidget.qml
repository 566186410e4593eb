import QtQuick
import DodoRAV.Components.Cashier
import DodoRAV.Components.Sale
import DodoRAV.Kit

// Hands the sale to the cashier, for a user who takes no money.
POSButtonWidget {
    required property SalesTransactionController sale
    required property CashierCubit cashier

    objectName: "sendToCashier"
    visible: sale.rules.showSendToCashier
    enabled: sale.rules.canSendToCashier || isLoading
    text: Strings.valueOf("send_to_cashier")
    fontSize: 13
    isLoading: cashier.isSending
    onClicked: sale.sendToCashier()
}
