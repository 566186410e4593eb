import QtQuick
import DodoRAV.Components.Orders
import DodoRAV.Kit

// An invoice that was held for approval.
DocumentCard {
    id: root

    objectName: "heldInvoiceCard"
    hasStatusChip: true
    columns: width >= 560 ? 4 : 2

    DocumentField {
        label: Strings.valueOf("invoice_id")
        value: root.summary.number
    }

    DocumentField {
        label: Strings.valueOf("customer_name")
        value: root.summary.customerName
    }

    DocumentAmountField {
        label: Strings.valueOf("grand_total")
        summary: root.summary
    }

    DocumentField {
        label: Strings.valueOf("posting_date")
        value: root.summary.date
    }
}
