import QtQuick
import DodoRAV.Components.Cashier
import DodoRAV.Components.Sale
import DodoRAV.Kit

// Submits the sale on the customer's credit.
POSButtonWidget {
    required property SalesTransactionController sale
    required property CashierCubit cashier

    objectName: "submitCreditFacility"
    visible: sale.rules.showCreditFacility
    enabled: sale.rules.canSubmitCreditFacility || isLoading
    text: Strings.valueOf("submit")
    fontSize: 13
    isLoading: cashier.isSubmitting
    onClicked: sale.submitCreditFacilityOrder()
}
