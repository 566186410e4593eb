import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Components.Forms
import DodoRAV.Kit

// A discount as an amount and as a percent, side by side.
RowLayout {
    id: root

    required property DiscountEntry entry
    property string currencyId
    property string currencyTitle
    property alias focusesPercent: percent.focus
    readonly property color suffixColor: enabled ? Theme.darkText : Theme.grey

    spacing: 16
    Layout.fillWidth: true

    NumberField {
        objectName: "discountAmount"
        label: Strings.valueOf("discount")
        value: root.entry.amountText
        onEdited: text => root.entry.setAmount(text)
        onAccepted: {
            focus = false;
            root.entry.completeAmount();
        }

        suffix: CurrencyWidget {
            currencyId: root.currencyId
            currencyTitle: root.currencyTitle
            color: root.suffixColor
        }
    }

    NumberField {
        id: percent

        objectName: "discountPercent"
        label: Strings.valueOf("discount_as_percent")
        value: root.entry.percentText
        onEdited: text => root.entry.setPercent(text)
        onAccepted: {
            focus = false;
            root.entry.completePercent();
        }

        suffix: AppText {
            text: "%"
            bold: true
            color: root.suffixColor
        }
    }
}
