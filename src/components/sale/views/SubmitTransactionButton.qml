import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit

// Sends a stored sale again that the server has not confirmed.
POSButtonWidget {
    required property SalesTransactionController sale

    objectName: "submit"
    visible: sale.status.isCreated
    enabled: sale.rules.canSubmit || isLoading
    isLoading: sale.status.isLoading
    text: Strings.valueOf("submit")
    onClicked: sale.submitTransaction()
}
