import QtQuick
import DodoRAV.Components.Items
import DodoRAV.Components.Sale
import DodoRAV.Kit

// The item search of the side panel, which is dimmed while the cart is read-only.
WidgetDisabler {
    id: root

    required property SalesTransactionController sale
    readonly property alias list: list

    disabled: sale.rules.isReadOnly
    onDisabledTapped: sale.explainLockedCart()

    POSItemListWidget {
        id: list

        anchors.fill: parent
        controller: root.sale.itemList
    }
}
