import QtQuick
import DodoRAV.Components.Cart

// While it is enabled, editing a line opens the editor's sheet. A screen enables it where it has no panel for that.
Item {
    id: root

    required property CartLineDetailsController controller

    visible: false

    // For a line that was being edited when the window turned. Later, since the view stack may be busy with this view.
    Timer {
        interval: 0
        running: root.enabled
        onTriggered: root.controller.showSheet()
    }

    Connections {
        target: root.controller
        enabled: root.enabled

        function onEditingRequested() {
            root.controller.showSheet();
        }
    }
}
