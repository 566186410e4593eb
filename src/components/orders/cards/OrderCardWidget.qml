import QtQuick
import DodoRAV.Components.Orders
import DodoRAV.Kit

// A sales order with its status and that of its prepayment.
DocumentCard {
    id: root

    property bool canStop: false

    signal stopClicked

    objectName: "orderCard"
    hasButtons: canStop

    header: DocumentStatus {
        objectName: "prepaymentStatus"
        visible: text !== ""
        text: root.summary.prepaymentStatus
        tone: root.summary.prepaymentTone
        isChip: true
    }

    buttons: OutlinedButton {
        objectName: "stop"
        text: Strings.valueOf("stop")
        iconName: "block"
        color: Theme.red
        onClicked: root.stopClicked()
    }

    DocumentField {
        label: Strings.valueOf("order_number")
        value: root.summary.number
    }

    DocumentField {
        label: Strings.valueOf("posting_date")
        value: root.summary.date
    }

    DocumentField {
        label: Strings.valueOf("customer_name")
        value: root.summary.customerName
    }

    DocumentField {
        label: Strings.valueOf("customer_mobile")
        value: root.summary.customerMobile
    }

    DocumentAmountField {
        label: Strings.valueOf("grand_total")
        summary: root.summary
    }

    DocumentAmountField {
        label: Strings.valueOf("outstanding")
        summary: root.summary
        amount: root.summary.outstanding
    }
}
