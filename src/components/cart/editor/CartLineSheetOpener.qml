import QtQuick
import DodoRAV.Components.Cart

// While it is enabled, editing a line opens the editor's sheet. A screen enables it where it has no panel for that.
Item {
    id: root

    required property CartLineDetailsController controller

    visible: false

    Connections {
        target: root.controller
        enabled: root.enabled

        function onEditingRequested() {
            root.controller.showSheet();
        }
    }
}
