import QtQuick
import DodoRAV.Components.Forms
import DodoRAV.Kit

// One payment method's closing amount.
FormRow {
    id: root

    property string title
    property real amount: 0
    property string currencyId
    property string currencyTitle

    text: title
    iconName: "chevron_right"
    Accessible.description: shownAmount.text

    valueContent: CurrencyWidget {
        id: shownAmount

        amount: root.amount
        currencyId: root.currencyId
        currencyTitle: root.currencyTitle
        color: Theme.darkGrey
    }
}
