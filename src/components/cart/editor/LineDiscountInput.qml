import QtQuick
import DodoRAV.Components.Cart

// The discount on one unit of the line in the editor.
POSDiscountInputWidget {
    required property CartLineDetailsController controller

    enabled: controller.canEditDiscount
    entry: controller.price.discount
    currencyId: controller.facts.currencyId
    currencyTitle: controller.facts.currencyTitle
}
