pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Orders
import DodoRAV.Kit

// The orders or invoices that were held for one reason, with their status filter.
DocumentListView {
    id: root

    emptyText: findsInvoices ? Strings.valueOf("no_invoices") : Strings.valueOf("no_orders")
    delegate: findsInvoices ? invoiceCard : orderCard

    filter: DropdownListWidget {
        objectName: "statusFilter"
        Layout.fillWidth: true
        text: root.documents.approvalStatusTitle
        suggestions: root.documents.approvalStatusTitles
        readOnly: true
        selectByMouse: false
        isOutlined: true
        font.pixelSize: 12
        onTextChanged: cursorPosition = 0
        onSelected: index => root.documents.filterByApprovalStatus(index)

        suffix: Icon {
            name: "keyboard_arrow_down"
            color: Theme.icon
        }
    }

    Component {
        id: orderCard

        OrderCardWidget {
            required property int index

            width: root.width
            hasStatusChip: true
            onClicked: root.documents.pick(index)
        }
    }

    Component {
        id: invoiceCard

        CreditInvoiceWidget {
            required property int index

            width: root.width
            onClicked: root.documents.pick(index)
        }
    }
}
