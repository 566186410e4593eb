import QtQuick
import DodoRAV.Components.Orders
import DodoRAV.Kit

// The search box of a list of orders or invoices.
ListingSearchField {
    required property DocumentList list
    property bool findsInvoices: false

    objectName: "documentSearch"
    search: list.search
    placeholderText: findsInvoices ? Strings.valueOf("basic_invoice_search_hint") : Strings.valueOf("basic_order_search_hint")
}
