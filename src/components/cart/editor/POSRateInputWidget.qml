import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Components.Forms
import DodoRAV.Kit

// The price of one unit after its discount: a field where it may be typed, and otherwise a plain row.
ColumnLayout {
    id: root

    required property CartLineDetailsController controller
    property string readOnlyLabel: Strings.valueOf("price")

    NumberField {
        objectName: "netRate"
        visible: root.controller.canEditRate
        label: Strings.valueOf("price")
        value: root.controller.price.netRateText
        onEdited: text => root.controller.price.setNetRate(text)

        suffix: CurrencyWidget {
            currencyId: root.controller.facts.currencyId
            currencyTitle: root.controller.facts.currencyTitle
        }
    }

    LineFact {
        objectName: "fixedNetRate"
        visible: !root.controller.canEditRate
        label: root.readOnlyLabel
        value: root.controller.price.netRateLabel
    }
}
