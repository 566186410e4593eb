import QtQuick
import DodoRAV.Components.Sale

// Keeps the keyboard of a landscape page on something that can be seen. When what had it is hidden or disabled, it
// takes the keyboard itself, so that the shortcuts go on working, and offers it to the page with `focusFree`.
Item {
    id: root

    required property Item page
    required property SalesTransactionController sale
    readonly property Item focusedItem: Window.activeFocusItem
    // Not while a dialog has the keyboard, nor while the server works: the field that had it gets it back then.
    readonly property bool mayAct: page.activeFocus && sale.status.isLoaded && !sale.status.isBusy
    readonly property bool isLost: focusedItem === page || focusedItem?.visible === false
    readonly property int panel: sale.sidePanel.content

    signal focusFree

    function reclaim() {
        forceActiveFocus();
        focusFree();
    }

    onMayActChanged: check.restart()
    onIsLostChanged: check.restart()
    onPanelChanged: check.restart()

    // Later, since a panel that appears may take the keyboard itself.
    Timer {
        id: check

        interval: 0
        onTriggered: {
            if (root.mayAct && (root.isLost || root.activeFocus))
                root.reclaim();
        }
    }

    Connections {
        target: root.sale

        function onScreenFocusRequested() {
            if (root.mayAct)
                root.reclaim();
        }
    }
}
