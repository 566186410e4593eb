import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The contractor and the contract that the sale is made under.
RowLayout {
    id: root

    required property SaleCustomer customer

    spacing: 16

    AppText {
        visible: text !== ""
        text: root.customer.contractor
        bold: true
        color: Theme.green
    }

    Rectangle {
        visible: root.customer.contractor !== "" && root.customer.contract !== ""
        implicitWidth: 1
        implicitHeight: 30
        color: Theme.divider
    }

    AppText {
        visible: text !== ""
        text: root.customer.contract
        bold: true
        color: Theme.green
    }
}
