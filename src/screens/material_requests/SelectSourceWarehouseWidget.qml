import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.MaterialRequests

// The field that completes the name of a warehouse.
RequestFactCard {
    id: root

    required property WarehouseChoice choice

    iconName: "store"
    Accessible.role: Accessible.Grouping

    AutoCompleteTextFormField {
        objectName: "warehouse"
        implicitWidth: 60
        label: Strings.valueOf("select_warehouse")
        options: root.choice.warehouses
        text: root.choice.text
        onTextEdited: root.choice.setText(text)
        onSettled: index => root.choice.settle(index)

        suffix: IconButton {
            objectName: "clearWarehouse"
            visible: root.choice.selected !== ""
            text: Strings.valueOf("clear")
            iconName: "close"
            size: 18
            padding: 4
            endsEditing: false
            onClicked: root.choice.clear()
        }
    }
}
