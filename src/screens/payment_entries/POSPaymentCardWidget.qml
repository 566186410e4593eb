import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// The mode of payment and the amount, with the reference that some modes need.
POSCardWidget {
    id: root

    required property PaymentEntryForm form
    property int columns: 1

    GridLayout {
        columns: root.columns
        columnSpacing: 20

        POSPaymentMethodSelectorWidget {
            Layout.fillWidth: true
            Layout.preferredWidth: 300
            title: Strings.valueOf("payment_method")
            selector: root.form.methods
            maximumAreaHeight: 180
        }

        POSAmountWidget {
            objectName: "amount"
            Layout.preferredWidth: 300
            label: Strings.valueOf("amount")
            field: root.form.amount
            currencyId: root.form.currencyId
            currencyTitle: root.form.currencyTitle
        }

        POSFieldWidget {
            objectName: "referenceNo"
            Layout.preferredWidth: 300
            Layout.alignment: Qt.AlignTop
            visible: root.form.needsReference
            label: Strings.valueOf("reference_no")
            field: root.form.referenceNo
        }

        POSDateSelectorWidget {
            objectName: "referenceDate"
            Layout.preferredWidth: 300
            Layout.alignment: Qt.AlignTop
            visible: root.form.needsReference
            label: Strings.valueOf("reference_date")
            field: root.form.referenceDate
        }
    }
}
