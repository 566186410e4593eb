import QtQuick
import DodoRAV.Components.Orders
import DodoRAV.Kit

// A listed quotation, with the buttons that save its documents.
DocumentCard {
    id: root

    required property string grandTotal
    required property string validTill

    signal pdfClicked
    signal excelClicked

    objectName: "quotationCard"
    title: summary.number

    header: [
        IconButton {
            objectName: "pdf"
            text: Strings.valueOf("download_pdf")
            picture: "pdf"
            tinted: false
            size: 30
            padding: 4
            onClicked: root.pdfClicked()
        },
        IconButton {
            objectName: "excel"
            text: Strings.valueOf("download_excel")
            picture: "excel"
            color: Theme.green
            size: 30
            padding: 4
            onClicked: root.excelClicked()
        }
    ]

    DocumentField {
        label: Strings.valueOf("id")
        value: root.summary.number
    }

    DocumentField {
        label: Strings.valueOf("status")
        value: root.summary.status
    }

    DocumentField {
        label: Strings.valueOf("grand_total")
        value: root.grandTotal
    }

    DocumentField {
        label: Strings.valueOf("customer_name")
        value: root.summary.customerName
    }

    DocumentField {
        label: Strings.valueOf("customer_mobile")
        value: root.summary.customerMobile
    }

    DocumentField {
        label: Strings.valueOf("date")
        value: root.summary.date
    }

    DocumentField {
        visible: value !== ""
        label: Strings.valueOf("valid_to")
        value: root.validTill
    }
}
