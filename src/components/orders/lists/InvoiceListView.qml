pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Components.Orders

// Invoices to view, print and return.
DocumentListView {
    id: root

    required property InvoiceList list

    documents: list
    findsInvoices: true

    delegate: ListedInvoiceCard {
        width: root.width
        list: root.list
    }
}
