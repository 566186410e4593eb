import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cashier
import DodoRAV.Components.Customers
import DodoRAV.Components.Items
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The body of the phone layout: the customer, a few items, and the cart with everything that completes the sale.
ColumnLayout {
    id: root

    required property SalesScreenController controller
    readonly property SalesTransactionController sale: controller.sale

    spacing: 8
    enabled: !sale.status.isStored
    opacity: enabled ? 1 : 0.5

    SaleCustomerSelector {
        Layout.fillWidth: true
        customer: root.sale.customer
    }

    POSCustomerCredit {
        Layout.fillWidth: true
        customer: root.sale.customer
    }

    WidgetDisabler {
        Layout.fillWidth: true
        disabled: !root.sale.customer.hasCustomer && !root.sale.rules.isCashier
        onDisabledTapped: root.sale.askForCustomer()

        ColumnLayout {
            width: parent.width
            spacing: 8

            POSItemListWidget {
                Layout.fillWidth: true
                Layout.leftMargin: -8
                Layout.rightMargin: -8
                visible: !root.sale.rules.isCashier
                enabled: !root.sale.rules.isReadOnly
                opacity: root.sale.rules.isReadOnly ? 0.5 : 1
                controller: root.sale.itemList
                limited: true
                showScanButton: true
            }

            PortraitCashierMainWidget {
                Layout.fillWidth: true
                Layout.leftMargin: -8
                Layout.rightMargin: -8
                visible: root.sale.rules.isCashier
                cashier: root.controller.cashier
            }

            PortraitCartPane {
                visible: !root.sale.cart.isEmpty
                controller: root.controller
            }
        }
    }
}
