import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit

// Opens the discount on the whole sale.
POSTextButtonWidget {
    required property SalesTransactionController sale

    objectName: "addDiscount"
    horizontalPadding: 8
    enabled: sale.rules.canAddDiscount
    text: Strings.valueOf("add_discount")
    onClicked: sale.requestDiscount()
}
