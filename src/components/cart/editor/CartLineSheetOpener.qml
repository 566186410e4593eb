import QtQuick
import DodoRAV.Components.Cart

// While it is enabled, editing a line opens the editor's sheet. A screen enables it where it has no panel for that.
Connections {
    id: root

    required property CartLineDetailsController controller

    function onEditingRequested() {
        root.controller.showSheet();
    }

    target: controller
}
