import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The customer of a payment entry, with a button for the customer's document while the server can be reached.
RowLayout {
    id: root

    required property PersonSelector selector
    property string partTypeTitle: Strings.valueOf("customers")

    spacing: 4

    PartyCard {
        objectName: "personBox"
        name: root.selector.name
        isChosen: root.selector.hasPerson
        placeholder: root.partTypeTitle
        canClear: true
        clearColor: Theme.amber
        onClicked: root.selector.selectPerson()
        onClearClicked: root.selector.clear()
    }

    IconButton {
        objectName: "personDetails"
        visible: root.selector.hasDetails
        text: Strings.valueOf("details")
        iconName: "contact_page"
        color: Theme.primary
        onClicked: root.selector.showDetails()
    }
}
