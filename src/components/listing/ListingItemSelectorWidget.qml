pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Listing

// The selector of a customer from the server's listing.
AdaptiveDialog {
    id: root

    required property ListingSelectorController controller

    title: isSheet ? controller.title : ""
    sheetHeight: 0.85 * height
    Accessible.name: controller.title
    Keys.onDownPressed: listing.takeFocus()

    ListingWidget {
        id: listing

        Layout.fillWidth: true
        Layout.fillHeight: true
        controller: root.controller.listing
        searchHint: root.controller.searchHint
        keyTarget: root

        delegate: SelectorTile {
            onClicked: root.controller.pick(index)
        }
    }
}
