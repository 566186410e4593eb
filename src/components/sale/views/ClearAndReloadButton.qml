import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit

// Starts the next sale.
POSButtonWidget {
    required property SalesTransactionController sale

    objectName: "newSale"
    enabled: sale.rules.canClear
    color: Theme.amber
    text: sale.status.isCreated ? Strings.valueOf("new") : sale.status.clearAndReloadLabel
    onClicked: sale.clearCurrentTransactionAndReload()
}
