import QtQuick
import DodoRAV.Components.Forms
import DodoRAV.Kit

// All unpaid invoices, under a search field.
AdaptiveDialog {
    id: root

    required property InvoicesTable controller

    title: Strings.valueOf("unpaid_invoices")
    dialogHeight: height - 100
    sheetHeight: height - 100
    padding: 12
    spacing: 8

    SearchField {
        objectName: "search"
        focus: true
        text: root.controller.searchText
        Keys.onDownPressed: invoices.takeFocus()
        onEdited: text => root.controller.search(text)
    }

    POSInvoicesTableWidget {
        id: invoices

        table: root.controller
    }
}
