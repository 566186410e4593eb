import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Components.Cashier
import DodoRAV.Components.Customers
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The cart panel: the customer, the actions on the sale, the cart with its totals, and the row of buttons.
Rectangle {
    id: root

    required property SalesScreenController controller
    readonly property SalesTransactionController sale: controller.sale
    readonly property CartWidget cart: section.table

    color: Theme.lightGrey

    ScrollColumn {
        objectName: "cartPanel"
        anchors.fill: parent
        anchors.bottomMargin: buttons.height
        horizontalPadding: 12
        verticalPadding: 8
        spacing: 6
        stretches: true
        enabled: !root.sale.status.isStored
        opacity: enabled ? 1 : 0.5

        CustomerInformationCard {
            customer: root.sale.customer
        }

        RowLayout {
            Layout.topMargin: 2
            spacing: 10

            SaleCustomerSelector {
                Layout.fillWidth: true
                Layout.minimumWidth: 0.2 * root.Window.width
                Layout.preferredWidth: 0.3 * root.Window.width
                Layout.maximumWidth: 0.3 * root.Window.width
                customer: root.sale.customer
            }

            POSButtonWidget {
                objectName: "showOffers"
                visible: root.sale.rules.isSales
                enabled: root.sale.rules.canShowOffers
                useDefaultWidth: false
                text: Strings.valueOf("show_offers")
                onClicked: root.sale.offers.toggleShowOffers()
            }

            SaleTypeBox {
                visible: root.sale.rules.makesOrders
                selector: root.controller.cashier.saleType
            }

            Item {
                Layout.fillWidth: true
            }

            POSButtonWidget {
                objectName: "convertToLossOfSales"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                visible: root.sale.rules.showLossOfSales
                enabled: root.sale.rules.canConvertToLossOfSales
                fontSize: 12
                text: Strings.valueOf("convert_to_loss_of_sales")
                onClicked: root.sale.convertToLossOfSales()
            }
        }

        Flow {
            Layout.fillWidth: true

            POSTextButtonWidget {
                objectName: "approvals"
                enabled: root.sale.rules.canLoadDocument
                color: Theme.amber
                text: Strings.valueOf("pending_for_approval")
                onClicked: root.controller.cashier.showApprovals()
            }

            POSTextButtonWidget {
                objectName: "heldSales"
                visible: root.sale.rules.isSales
                enabled: root.sale.rules.canShowHeld
                color: Theme.blue
                text: Strings.valueOf("all_held_transactions")
                onClicked: root.controller.showHeldTransactions()
            }

            POSTextButtonWidget {
                objectName: "quotations"
                visible: root.sale.rules.showQuotation
                enabled: root.sale.rules.canLoadDocument
                color: Theme.blue
                text: Strings.valueOf("show_quotations")
                onClicked: root.controller.quotations.showAllQuotations()
            }

            POSTextButtonWidget {
                objectName: "prepayments"
                visible: root.sale.rules.makesOrders
                enabled: root.sale.rules.canLoadDocument
                text: Strings.valueOf("show_prepayments")
                onClicked: root.controller.cashier.showPrepayments()
            }
        }

        LandscapeCartSection {
            id: section

            sale: root.sale

            besideCounter: [
                OfferSummaryTextWidget {
                    visible: root.sale.rules.isSales && !root.sale.rules.isCashier
                    availableOffersCount: root.sale.offers.availableCount
                    appliedOffersCount: root.sale.offers.appliedCount
                },
                AppliedOffersText {
                    visible: root.sale.rules.isCashier
                    cashier: root.controller.cashier
                }
            ]

            SalesPersonDropDownListWidget {
                Layout.fillWidth: true
                enabled: root.sale.details.canSelectSalesPerson
                selector: root.sale.salesPerson
            }

            RowLayout {
                visible: root.sale.rules.allowCoupons
                enabled: root.sale.rules.canEditLines

                CouponWidget {
                    controller: root.sale.cart.coupon
                }
            }
        }
    }

    LandscapeActionRow {
        id: buttons

        anchors.bottom: parent.bottom
        width: parent.width
        controller: root.controller
    }
}
