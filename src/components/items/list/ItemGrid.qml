pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Items

// The results as two columns of cards, which the arrow keys move through.
PagedGridView {
    id: root

    required property ItemListController controller
    property bool isLandscape
    property bool limited

    function focusFirstCard() {
        positionViewAtBeginning();
        currentIndex = 0;
        currentItem?.forceActiveFocus(Qt.TabFocusReason);
    }

    paging: controller.results
    currentIndex: -1
    cellHeight: {
        if (limited)
            return Math.max(1, Math.floor(height / 2));
        const wanted = isLandscape ? cellWidth * (Window.height / 1.5) / (0.3 * Window.width) : cellWidth / 0.75;
        return isLandscape ? Math.max(250, Math.min(wanted || 0, 220 + 0.08 * Window.height)) : Math.max(200, Math.min(wanted, 270));
    }
    interactive: !limited
    refreshable: !limited
    keyNavigationEnabled: !limited

    delegate: POSItemWidget {
        width: root.cellWidth
        height: root.cellHeight
        visible: !root.limited || index < 2 * root.columns
        controller: root.controller
        isLandscape: root.isLandscape
        onActiveFocusChanged: {
            if (activeFocus)
                root.currentIndex = index;
        }
    }
}
