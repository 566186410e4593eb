import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The customer's available credit and credit limit on one centred line.
Item {
    id: root

    required property SaleCustomer customer

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight

    Row {
        id: line

        anchors.centerIn: parent
        spacing: 20

        Figure {
            objectName: "availableCredit"
            label: Strings.valueOf("available_credit")
            text: root.customer.availableCreditText
        }

        Figure {
            objectName: "creditLimit"
            label: Strings.valueOf("credit_limit")
            text: root.customer.creditLimitText
        }
    }

    component Figure: Row {
        id: figure

        property string label
        property alias text: amount.text

        spacing: 3

        AppText {
            text: figure.label + ":"
            size: 10
            color: Theme.primary
        }

        AppText {
            id: amount

            size: 10
        }
    }
}
