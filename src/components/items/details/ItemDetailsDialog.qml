import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

// The details of the selected item, on a screen that has no side panel for them.
AdaptiveDialog {
    id: root

    required property ItemDetailsController controller

    sheetHeight: height - 100

    ItemDetailsWidget {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.isLandscape
        controller: root.controller
        hasCloseButton: false
    }

    PortraitItemDetails {
        visible: !root.isLandscape
        controller: root.controller
    }
}
