import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit

// Has the server price and check an online sale.
POSButtonWidget {
    required property SalesTransactionController sale

    objectName: "validate"
    visible: sale.status.isOnline && !sale.status.isStored
    enabled: sale.rules.canValidate || isLoading
    isLoading: sale.status.isValidating
    text: Strings.valueOf("validate")
    onClicked: sale.validate()
}
