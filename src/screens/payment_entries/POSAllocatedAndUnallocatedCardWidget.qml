import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// How much of the amount the ticked invoices take, and how much is left.
POSCardWidget {
    id: root

    required property PaymentEntryForm form
    required property string unallocated
    property int columns: 1

    GridLayout {
        columns: root.columns
        columnSpacing: 20

        POSReadOnlyAmountWidget {
            objectName: "allocated"
            Layout.preferredWidth: 300
            label: Strings.valueOf("total_allocated_amount")
            text: root.form.allocatedText
            currencyId: root.form.currencyId
            currencyTitle: root.form.currencyTitle
        }

        POSReadOnlyAmountWidget {
            objectName: "unallocated"
            Layout.preferredWidth: 300
            label: Strings.valueOf("unallocated_amount")
            text: root.unallocated
            currencyId: root.form.currencyId
            currencyTitle: root.form.currencyTitle
        }
    }
}
