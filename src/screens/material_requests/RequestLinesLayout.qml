import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Cart
import DodoRAV.Components.Items
import DodoRAV.Components.Scanner
import DodoRAV.Screens.MaterialRequests

// The body of a request's screen. In landscape the item list, or the line editor, stands beside the request; in
// portrait it scrolls with it, and the buttons stay under both.
Item {
    id: root

    required property RequestLines lines
    property bool takesItems: true
    property bool showAutoAddToCart: true
    // In portrait, the lines above the item list rather than under it: a request that exists is looked at more than
    // it is added to, and the list of items fills most of a phone's screen.
    property bool linesFirst: false
    // Above the lines, and under them.
    property alias facts: factColumn.data
    property alias buttons: buttonRow.data
    readonly property bool isLandscape: Window.width > Window.height

    CartLineSheetOpener {
        controller: root.lines.editor
        enabled: !root.isLandscape
    }

    Item {
        id: panel

        anchors.left: parent.left
        width: root.isLandscape ? Math.max(360, root.width / 3) : 0
        height: root.height
        visible: root.isLandscape

        WidgetDisabler {
            anchors.fill: parent
            visible: !root.lines.editor.hasLine
            disabled: !root.takesItems

            POSItemListWidget {
                anchors.fill: parent
                controller: root.lines.itemList
                showAutoAddToCart: root.showAutoAddToCart
            }
        }

        LandscapeCartLineDetailsWidget {
            anchors.fill: parent
            anchors.margins: 8
            visible: controller.hasLine
            controller: root.lines.editor

            ScannerListener {
                controller: root.lines.itemList.scanner
            }
        }
    }

    Rectangle {
        anchors.left: panel.right
        anchors.right: parent.right
        height: root.height
        color: root.isLandscape ? Theme.lightGrey : "transparent"

        ScrollColumn {
            id: scroller

            anchors.top: parent.top
            anchors.bottom: buttonRow.top
            anchors.bottomMargin: buttonRow.height > 0 ? 8 : 0
            width: parent.width
            focus: true
            verticalPadding: 8
            horizontalPadding: root.isLandscape ? 4 : 0
            spacing: 8

            ColumnLayout {
                id: factColumn

                Layout.leftMargin: 8
                Layout.rightMargin: 8
                spacing: 8
            }

            Loader {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                visible: !root.lines.table.isEmpty
                active: root.linesFirst
                sourceComponent: lineTable
            }

            WidgetDisabler {
                Layout.fillWidth: true
                visible: !root.isLandscape
                disabled: !root.takesItems

                POSItemListWidget {
                    anchors.fill: parent
                    controller: root.lines.itemList
                    limited: true
                    showAutoAddToCart: root.showAutoAddToCart
                }
            }

            Loader {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                visible: !root.lines.table.isEmpty
                active: !root.linesFirst
                sourceComponent: lineTable
            }
        }

        // One table, in whichever place the layout wants it.
        Component {
            id: lineTable

            CartWidget {
                // qmllint disable unqualified
                controller: root.lines.table
                maximumListHeight: Math.max(160, scroller.height - factColumn.height - 100)
                // qmllint enable unqualified
            }
        }

        // Out of the scrolling column, so that the request can be sent or stopped without looking for its buttons
        // under a long list of items.
        RowLayout {
            id: buttonRow

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.margins: 8
            width: root.isLandscape ? implicitWidth : parent.width - 16
            spacing: 8
        }
    }
}
