import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Components.Cashier
import DodoRAV.Components.Customers
import DodoRAV.Components.Forms
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The lines and totals of the phone layout, followed by the payment.
ColumnLayout {
    id: root

    required property SalesScreenController controller
    readonly property SalesTransactionController sale: controller.sale

    spacing: 10

    CartWidget {
        controller: root.sale.cart.table
        dimsWhenReadOnly: enabled
    }

    RowLayout {
        visible: root.sale.rules.isSales
        spacing: 0

        AddDiscountButton {
            fontSize: 12
            sale: root.sale
        }

        OfferSummaryTextWidget {
            Layout.fillWidth: true
            visible: !root.sale.rules.isCashier
            availableOffersCount: root.sale.offers.availableCount
            appliedOffersCount: root.sale.offers.appliedCount
        }

        AppliedOffersText {
            Layout.fillWidth: true
            visible: root.sale.rules.isCashier
            cashier: root.controller.cashier
        }

        POSTextButtonWidget {
            objectName: "hold"
            enabled: root.sale.rules.canHold
            fontSize: 12
            text: Strings.valueOf("hold")
            onClicked: root.sale.holdCurrentTransaction()
        }
    }

    PricingSummaryTable {
        controller: root.sale.cart.summary
    }

    SaleTypeBox {
        Layout.fillWidth: true
        visible: root.sale.rules.makesOrders
        selector: root.controller.cashier.saleType
    }

    SalesPersonDropDownListWidget {
        Layout.fillWidth: true
        visible: root.sale.rules.makesOrders || root.sale.details.requiresSalesPerson
        enabled: root.sale.details.canSelectSalesPerson
        selector: root.sale.salesPerson
    }

    ColumnLayout {
        visible: root.sale.rules.takesPayments
        enabled: root.sale.rules.canEnterPayments
        spacing: 10

        POSPaymentMethodSelectorWidget {
            selector: root.sale.payments.selector
            showAmounts: true
        }

        RowLayout {
            visible: root.sale.rules.allowCoupons
            enabled: root.sale.rules.canEditLines

            CouponWidget {
                controller: root.sale.cart.coupon
            }
        }

        POSAmountFieldsWidget {
            fields: root.sale.payments.fields
        }
    }

    SaleNotesAndDueDate {
        enabled: root.sale.rules.canEnterPayments
        details: root.sale.details
    }
}
