import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The item's name, with the button that swaps the line for an alternative.
LineFact {
    id: root

    required property CartLineDetailsController controller
    property int iconSize: 22

    objectName: "lineName"
    label: Strings.valueOf("item_name")
    value: controller.facts.title

    trailing: IconButton {
        objectName: "replaceLine"
        visible: root.controller.canReplace
        text: Strings.valueOf("replace_item")
        iconName: "swap_horizontal_circle"
        size: root.iconSize
        color: Theme.primary
        onClicked: root.controller.replace()
    }
}
