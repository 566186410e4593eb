import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Components.Sale
import DodoRAV.Kit

// The cart of a landscape screen with its counter and totals. The table shows five lines before it scrolls, whatever
// room is left, so the totals may lie below and the panel scrolls to them. Its children stand beside the totals.
WidgetDisabler {
    id: root

    default property alias besideTotals: extras.data
    property alias besideCounter: counterExtras.data
    required property SalesTransactionController sale
    readonly property alias table: table

    implicitHeight: sale.cart.isEmpty ? 220 : table.implicitHeight + foot.implicitHeight
    disabled: !sale.customer.hasCustomer
    onDisabledTapped: sale.explainLockedCart()
    Layout.fillWidth: true
    Layout.fillHeight: true

    content: [
        Picture {
            objectName: "emptyCart"
            anchors.centerIn: parent
            visible: root.sale.cart.isEmpty
            name: "no_requests_image"
            size: 220
        },
        CartWidget {
            id: table

            width: parent.width
            controller: root.sale.cart.table
            dimsWhenReadOnly: enabled
        },
        ColumnLayout {
            id: foot

            anchors.top: table.bottom
            width: parent.width
            visible: !root.sale.cart.isEmpty
            spacing: 0

            RowLayout {
                Layout.minimumHeight: 40
                spacing: 16

                AppText {
                    objectName: "cartCounter"
                    Layout.leftMargin: 4
                    text: root.sale.cart.counterText
                    bold: true
                }

                RowLayout {
                    id: counterExtras
                }

                Item {
                    Layout.fillWidth: true
                }

                AddDiscountButton {
                    visible: root.sale.rules.allowDiscount
                    sale: root.sale
                }
            }

            RowLayout {
                spacing: 12

                ColumnLayout {
                    id: extras

                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    visible: children.length > 0
                    spacing: 8
                }

                PricingSummaryTable {
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    controller: root.sale.cart.summary
                    isCollapsible: true
                }
            }
        }
    ]
}
