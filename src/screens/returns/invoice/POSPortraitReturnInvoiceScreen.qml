import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Components.Customers
import DodoRAV.Kit
import DodoRAV.Screens.Returns

// The invoice, its lines and the refund in one column, which is reloaded by pulling it down.
WidgetDisabler {
    id: root

    required property POSReturnInvoiceController controller

    disabled: !controller.isOpen

    RefreshableColumn {
        anchors.fill: parent
        padding: 12
        spacing: 12
        onRefreshRequested: root.controller.reload()

        POSCustomerSelectorWidget {
            name: root.controller.customerName
        }

        ReturnedInvoiceCard {
            controller: root.controller
        }

        ReturnReasonTextWidget {
            reason: root.controller.reason
        }

        CartWidget {
            controller: root.controller.cart.table
        }

        PricingSummaryTable {
            controller: root.controller.cart.summary
        }

        RefundSection {
            refund: root.controller.refund
        }
    }
}
