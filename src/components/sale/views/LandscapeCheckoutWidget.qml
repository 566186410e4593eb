import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Components.Sale
import DodoRAV.Kit

// The payment panel, over the button that creates, submits or prints the sale.
Item {
    id: root

    required property SalesTransactionController sale

    objectName: "checkoutPanel"

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: buttons.height + 20
        padding: 16
        spacing: 12
        enabled: root.sale.rules.canEnterPayments
        opacity: enabled ? 1 : 0.5

        POSPaymentMethodSelectorWidget {
            selector: root.sale.payments.selector
            title: Strings.valueOf("payment_method")
            showAmounts: true
            onDoubleTapped: root.sale.payments.assignRemainingToSelectedPaymentMethod()
        }

        Divider {
            Layout.fillWidth: true
        }

        POSAmountFieldsWidget {
            fields: root.sale.payments.fields
        }

        SaleNotesAndDueDate {
            details: root.sale.details
        }
    }

    ColumnLayout {
        id: buttons

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        anchors.bottomMargin: 12

        CreateTransactionButton {
            Layout.fillWidth: true
            sale: root.sale
        }

        SubmitTransactionButton {
            Layout.fillWidth: true
            sale: root.sale
        }

        PrintOrReprintTransactionButton {
            Layout.fillWidth: true
            sale: root.sale
        }
    }
}
