import QtQuick
import DodoRAV.Components.Cashier
import DodoRAV.Components.Sale

// Shows and changes the type of the open sale.
SalesTransactionTypeWidget {
    required property SaleTypeSelector selector

    enabled: selector.canChange
    text: selector.title
    titles: selector.titles
    selectedIndex: selector.selectedIndex
    onChosen: index => selector.choose(index)
}
