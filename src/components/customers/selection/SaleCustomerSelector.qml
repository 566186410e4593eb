import QtQuick
import DodoRAV.Components.Customers

// The customer box of the open transaction, with all four actions.
POSCustomerSelectorWidget {
    required property SaleCustomer customer

    objectName: "customerSelector"
    enabled: !customer.isLocked
    name: customer.name
    hasCustomer: customer.hasCustomer
    canSelect: true
    canClear: true
    canShowDetails: true
    canAdd: true
    onSelectClicked: customer.select()
    onClearClicked: customer.clear()
    onDetailsClicked: customer.showDetails()
    onAddClicked: customer.add()
}
