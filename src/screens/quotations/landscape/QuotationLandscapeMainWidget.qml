import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Customers
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// The customer, the cart with its totals, and the row of buttons.
Rectangle {
    id: root

    required property QuotationCubit controller
    readonly property SalesTransactionController sale: controller.sale

    color: Theme.lightGrey

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: buttons.height
        horizontalPadding: 12
        verticalPadding: 8
        spacing: 8
        stretches: true
        enabled: !root.controller.isSubmitted
        opacity: enabled ? 1 : 0.5

        CustomerInformationCard {
            customer: root.sale.customer
            showsTaxIds: false
        }

        RowLayout {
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
                enabled: root.controller.canShowOffers
                useDefaultWidth: false
                text: Strings.valueOf("show_offers")
                onClicked: root.sale.offers.toggleShowOffers()
            }

            POSButtonWidget {
                objectName: "downloadTemplate"
                useDefaultWidth: false
                text: Strings.valueOf("download_template")
                onClicked: root.controller.downloadQuotationTemplate()
            }
        }

        LandscapeCartSection {
            sale: root.sale
        }
    }

    QuotationActionButtonWidget {
        id: buttons

        anchors.bottom: parent.bottom
        width: parent.width
        controller: root.controller
    }
}
