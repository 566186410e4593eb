import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// Saves the line in the editor, once something has been edited.
AppButton {
    required property CartLineDetailsController controller

    objectName: "saveLine"
    Layout.fillWidth: true
    minimumWidth: 0
    enabled: controller.canSave
    text: Strings.valueOf("save")
    color: Theme.primary
    onClicked: controller.save()
}
