import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit
import DodoRAV.Screens.Returns

// The payment methods of a refund, above the amount of the selected one.
ColumnLayout {
    id: root

    required property ReturnRefund refund

    visible: refund.isShown
    spacing: 12

    POSPaymentMethodSelectorWidget {
        selector: root.refund.selector
        title: Strings.valueOf("payment_method")
        showAmounts: true
    }

    Divider {
        Layout.fillWidth: true
    }

    POSAmountFieldsWidget {
        fields: root.refund.fields
    }
}
