import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

// The switch that puts the only result of a search straight into the cart.
Pressable {
    id: root

    required property ItemListController controller
    readonly property bool value: controller.autoAddToCart

    objectName: "autoAdd"
    text: Strings.valueOf("auto_add_to_cart")
    implicitHeight: 35
    horizontalPadding: 6
    radius: 10
    ToolTip.text: text
    ToolTip.visible: hovered && !down
    ToolTip.delay: 700
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    onClicked: controller.setAutoAddToCart(!value)

    contentItem: RowLayout {
        spacing: 8

        Picture {
            name: root.value ? "switch_on" : "switch_off"
            size: 35
            mirror: root.mirrored
        }

        Picture {
            name: "add-to-cart"
            size: 25
            tint: root.value ? Theme.primary : Theme.grey
        }
    }
}
