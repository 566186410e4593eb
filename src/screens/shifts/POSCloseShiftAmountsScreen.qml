import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Forms
import DodoRAV.Screens.Shifts

// What was counted of one payment method, above what is expected of it.
AppDirectionalScaffold {
    id: root

    required property ClosingAmountController controller
    // The method is counted in this unit: its currency, or invoices.
    readonly property string unitId: controller.isCash ? controller.currencyId : ""
    readonly property string unitTitle: controller.isCash ? controller.currencyTitle : Strings.valueOf("invoices")

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: root.controller.title
    }

    ScrollColumn {
        anchors.fill: parent
        padding: 16
        spacing: 16

        POSCardWidget {
            hasWideMargins: true

            POSReadOnlyAmountWidget {
                objectName: "closingAmount"
                visible: !root.controller.isCash
                label: Strings.valueOf("closing_amount")
                text: root.controller.closingAmount
                currencyId: root.controller.currencyId
                currencyTitle: root.controller.currencyTitle
            }

            POSAmountWidget {
                objectName: "count"
                focus: true
                label: root.controller.isCash ? Strings.valueOf("closing_amount") : Strings.valueOf("total_invoices")
                field: root.controller.count
                currencyId: root.unitId
                currencyTitle: root.unitTitle
            }
        }

        POSCardWidget {
            hasWideMargins: true

            POSReadOnlyAmountWidget {
                visible: root.controller.isCash
                label: Strings.valueOf("opening_amount")
                text: root.controller.openingAmount
                currencyId: root.controller.currencyId
                currencyTitle: root.controller.currencyTitle
            }

            POSReadOnlyAmountWidget {
                objectName: "expectedAmount"
                label: Strings.valueOf("expected_closing_amount")
                text: root.controller.expectedAmount
                currencyId: root.controller.currencyId
                currencyTitle: root.controller.currencyTitle
            }

            POSReadOnlyAmountWidget {
                objectName: "expectedInvoices"
                visible: !root.controller.isCash
                label: Strings.valueOf("expected_closing_invoices")
                text: root.controller.expectedInvoices
                currencyTitle: root.unitTitle
            }

            POSReadOnlyAmountWidget {
                objectName: "difference"
                label: Strings.valueOf("difference")
                text: root.controller.difference
                currencyId: root.unitId
                currencyTitle: root.unitTitle
            }
        }

        AppButton {
            objectName: "done"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: !root.isLandscape
            minimumWidth: 0.15 * root.width
            text: Strings.valueOf("back").toUpperCase()
            color: Theme.primary
            onClicked: root.controller.close()
        }
    }
}
