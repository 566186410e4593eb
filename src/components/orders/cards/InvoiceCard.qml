import QtQuick
import DodoRAV.Components.Orders
import DodoRAV.Kit

// A posted invoice, with buttons to print it and to return it.
DocumentCard {
    id: root

    property bool offersReturn: true

    signal printClicked
    signal returnClicked

    objectName: "invoiceCard"
    hasButtons: true

    buttons: [
        OutlinedButton {
            objectName: "print"
            text: Strings.valueOf("print")
            iconName: "print"
            color: Theme.green
            onClicked: root.printClicked()
        },
        OutlinedButton {
            objectName: "return"
            visible: root.offersReturn && root.summary.canReturn
            text: Strings.valueOf("return")
            iconName: "assignment_return"
            color: Theme.green
            onClicked: root.returnClicked()
        }
    ]

    DocumentField {
        label: Strings.valueOf("invoice_number")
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
}
