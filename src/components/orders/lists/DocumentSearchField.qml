import QtQuick
import DodoRAV.Components.Orders
import DodoRAV.Kit

// The search box of a list of orders or invoices.
SearchField {
    required property DocumentList list
    property bool findsInvoices: false

    objectName: "documentSearch"
    text: list.searchText
    placeholderText: findsInvoices ? Strings.valueOf("basic_invoice_search_hint") : Strings.valueOf("basic_order_search_hint")
    onEdited: typed => list.editSearch(typed)
    onAccepted: list.submitSearch()
}
