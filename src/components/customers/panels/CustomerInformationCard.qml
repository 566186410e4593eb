import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Customers
import DodoRAV.Kit

// The customer's facts on a white card.
Surface {
    id: root

    required property SaleCustomer customer
    property alias showsTaxIds: information.showsTaxIds

    implicitHeight: information.implicitHeight + 4
    radius: 10
    Layout.fillWidth: true

    CustomerInformationLandscapeWidget {
        id: information

        x: 8
        y: 2
        width: parent.width - 16
        customer: root.customer
    }
}
