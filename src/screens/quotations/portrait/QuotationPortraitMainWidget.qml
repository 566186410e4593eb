import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Components.Customers
import DodoRAV.Components.Items
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// The body of the phone layout: the customer, a few items, the cart with its totals, and the kind of file.
ColumnLayout {
    id: root

    required property QuotationCubit controller
    readonly property SalesTransactionController sale: controller.sale

    spacing: 8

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
        disabled: !root.sale.customer.hasCustomer || root.controller.isSubmitted
        onDisabledTapped: root.sale.askForCustomer()

        ColumnLayout {
            width: parent.width
            spacing: 8

            POSItemListWidget {
                Layout.fillWidth: true
                Layout.leftMargin: -8
                Layout.rightMargin: -8
                controller: root.sale.itemList
                limited: true
            }

            CartWidget {
                controller: root.sale.cart.table
                dimsWhenReadOnly: enabled
            }

            AddDiscountButton {
                visible: !root.sale.cart.isEmpty
                sale: root.sale
            }

            PricingSummaryTable {
                visible: !root.sale.cart.isEmpty
                controller: root.sale.cart.summary
            }
        }
    }

    DownloadMethodSelectorWidget {
        Layout.topMargin: 5
        Layout.bottomMargin: 5
        visible: !root.sale.cart.isEmpty
        exporter: root.controller.exporter
    }
}
