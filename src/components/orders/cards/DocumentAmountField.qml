import QtQuick
import DodoRAV.Components.Forms
import DodoRAV.Components.Orders

// A cell with an amount in the document's currency, by default its grand total.
DocumentField {
    id: root

    required property documentSummary summary
    property real amount: summary.grandTotal

    CurrencyWidget {
        amount: root.amount
        currencyId: root.summary.currencyId
        currencyTitle: root.summary.currencyTitle
        size: 12
    }
}
