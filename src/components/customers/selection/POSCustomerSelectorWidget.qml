import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The customer box: who is chosen, and the actions that the screen allows. Without any it only shows the customer.
RowLayout {
    id: root

    property string name
    property bool hasCustomer: name !== ""
    property bool canSelect: false
    property bool canClear: false
    property bool canShowDetails: false
    property bool canAdd: false

    signal selectClicked
    signal clearClicked
    signal detailsClicked
    signal addClicked

    spacing: 0
    opacity: enabled ? 1 : 0.5

    PartyCard {
        objectName: "customerBox"
        name: root.name
        isChosen: root.hasCustomer
        placeholder: Strings.valueOf("customers")
        interactive: root.canSelect
        canClear: root.canClear
        onClicked: root.selectClicked()
        onClearClicked: root.clearClicked()
    }

    IconButton {
        objectName: "customerDetails"
        Layout.leftMargin: 4
        enabled: root.hasCustomer && root.canShowDetails
        text: Strings.valueOf("show_customer_info")
        iconName: "info_outline"
        color: Theme.primary
        onClicked: root.detailsClicked()
    }

    IconButton {
        objectName: "addCustomer"
        visible: root.canAdd
        text: Strings.valueOf("create_new_customer")
        iconName: "add_circle_outline"
        color: Theme.primary
        onClicked: root.addClicked()
    }
}
