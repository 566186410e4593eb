pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The landscape table: a header over a list that builds only the rows in view, and the keys of the focused row.
Item {
    id: root

    required property CartController controller
    // Five rows, 35% of the window, show before the list scrolls; never a part of one.
    property real maximumListHeight: 5 * rowHeight
    readonly property real rowHeight: 0.35 * Window.height / 5
    readonly property alias list: list

    // The row that has the focus, or one of whose buttons has it.
    function focusedRow(): int {
        return list.indexAt(1, list.focusedItem.mapToItem(list.contentItem, 0, 1).y);
    }

    implicitHeight: header.height + Math.min(maximumListHeight, rowHeight * controller.lines.count)
    // Rows that grow or shrink with the window leave the list where it was, in the middle of one; once they have their
    // new height, it goes back to the row that is most in view.
    onRowHeightChanged: wholeRow.restart()

    CartColumns {
        id: columnWidths

        controller: root.controller
        width: root.width
    }

    Row {
        id: header

        width: parent.width
        height: 38

        Repeater {
            model: [["", "swap"], ["num", "number"], ["item_code", "item"], ["disc", "discount"], ["qty", "quantity"], ["picking_location", "location"], ["unit_price", "price"], ["price_after_discount", "price"], ["total_line", "price"]]

            TableTitleWidget {
                required property var modelData

                objectName: "heading"
                width: columnWidths[modelData[1]]
                height: header.height
                visible: width > 0
                text: modelData[0] ? Strings.valueOf(modelData[0]) : ""
            }
        }
    }

    AppListView {
        id: list

        objectName: "cartList"
        anchors.fill: parent
        anchors.topMargin: header.height
        model: root.visible ? root.controller.lines : null
        reuseItems: true
        // The hyphen of a code that is typed or scanned is no minus.
        Keys.onPressed: event => event.accepted = event.key === Qt.Key_Minus && !(event.modifiers & Qt.KeypadModifier)

        delegate: CartRow {
            width: list.width
            height: root.rowHeight
            controller: root.controller
            columns: columnWidths
        }
    }

    Timer {
        id: wholeRow

        interval: 0
        onTriggered: list.positionViewAtIndex(list.indexAt(1, list.contentY + root.rowHeight / 2), ListView.Beginning)
    }

    Connections {
        target: root.controller

        function onRowTouched(row: int) {
            list.positionViewAtIndex(row, ListView.Contain);
        }
    }

    ShortcutScope {
        target: root

        KeyShortcut {
            key: Qt.Key_T
            alt: true
            onActivated: root.controller.tap(root.focusedRow())
        }

        KeyShortcut {
            key: Qt.Key_Plus
            onActivated: root.controller.increment(root.focusedRow())
        }

        KeyShortcut {
            key: Qt.Key_Plus
            shift: true
            onActivated: root.controller.increment(root.focusedRow())
        }

        KeyShortcut {
            key: Qt.Key_Minus
            onActivated: root.controller.decrement(root.focusedRow())
        }

        KeyShortcut {
            key: Qt.Key_Delete
            onActivated: root.controller.remove(root.focusedRow())
        }
    }
}
