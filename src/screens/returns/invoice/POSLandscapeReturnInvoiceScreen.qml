import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Components.Customers
import DodoRAV.Kit
import DodoRAV.Screens.Returns

// The lines and their totals, beside the invoice, the refund and the actions or else the editor of a line.
WidgetDisabler {
    id: root

    required property POSReturnInvoiceController controller
    readonly property ReturnCart cart: controller.cart

    disabled: controller.isValidating || controller.isPickSlipLoading

    WidgetDisabler {
        id: details

        anchors.left: parent.left
        width: 0.65 * root.width
        height: root.height
        disabled: !root.controller.isOpen

        ScrollColumn {
            anchors.fill: parent
            padding: 12
            spacing: 12

            POSCustomerSelectorWidget {
                name: root.controller.customerName
            }

            CartWidget {
                controller: root.cart.table
            }

            ReadOnlySalesPersonWidget {
                Layout.fillWidth: true
                visible: !root.cart.table.isEmpty
                text: root.controller.salesPerson
            }

            PricingSummaryTable {
                visible: !root.cart.table.isEmpty
                controller: root.cart.summary
            }

            POSButtonWidget {
                objectName: "previewPickSlip"
                Layout.alignment: Qt.AlignHCenter
                visible: !root.cart.table.isEmpty
                text: Strings.valueOf("preview_pick_slip")
                onClicked: root.controller.previewPickSlip()
            }
        }
    }

    Rectangle {
        anchors.left: details.right
        anchors.right: parent.right
        height: root.height
        color: Theme.white

        LandscapeCartLineDetailsWidget {
            anchors.fill: parent
            anchors.margins: 12
            visible: controller.hasLine
            controller: root.cart.editor
        }

        ColumnLayout {
            anchors.fill: parent
            visible: !root.cart.editor.hasLine
            spacing: 0

            WidgetDisabler {
                Layout.fillWidth: true
                Layout.fillHeight: true
                disabled: !root.controller.isOpen

                ScrollColumn {
                    anchors.fill: parent
                    padding: 12
                    spacing: 12

                    ReturnedInvoiceCard {
                        controller: root.controller
                    }

                    ReturnReasonTextWidget {
                        reason: root.controller.reason
                    }

                    RefundSection {
                        refund: root.controller.refund
                    }
                }
            }

            ReturnActions {
                Layout.margins: 12
                controller: root.controller
            }
        }
    }
}
