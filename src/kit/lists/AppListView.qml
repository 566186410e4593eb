import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

// A vertical list with a scroll bar, whose rows are reached by Tab and by the arrow keys.
ListView {
    id: root

    readonly property Item focusedItem: Window.activeFocusItem

    function focusFirstRow() {
        if (count === 0)
            return;
        positionViewAtBeginning();
        currentIndex = 0;
        currentItem?.forceActiveFocus(Qt.TabFocusReason);
    }

    // For the Down key in whatever stands above the list.
    function takeFocus() {
        if (!activeFocus)
            focusFirstRow();
    }

    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    highlightResizeDuration: 0
    ScrollBar.vertical: AppScrollBar {}
    Accessible.role: Accessible.List
    // The arrow keys go on from the row that Tab has reached.
    onFocusedItemChanged: {
        if (focusedItem && focusedItem.parent === contentItem && focusedItem !== currentItem)
            currentIndex = indexAt(focusedItem.x + 1, focusedItem.y + 1);
    }
    // A list that is itself given the focus, as the Down key of the field above it does, hands it to its first row,
    // where Enter chooses.
    onActiveFocusChanged: {
        if (activeFocus && Window.activeFocusItem === root)
            focusFirstRow();
    }
}
