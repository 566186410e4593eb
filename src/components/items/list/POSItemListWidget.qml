import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items
import DodoRAV.Components.Scanner

// The search row and the results. `limited` is the portrait form: two rows of cards, and a link to the rest.
FocusScope {
    id: root

    required property ItemListController controller
    property bool limited: false
    // It stands in the sheet that the link opens.
    property bool isFullView: false
    property bool showScanButton: false
    property bool showAutoAddToCart: true
    property bool showViewToggle: true
    readonly property bool isLandscape: !limited && !isFullView
    readonly property bool searchHasFocus: searchField.activeFocus

    function focusSearch() {
        searchField.forceActiveFocus(Qt.ShortcutFocusReason);
        searchField.selectAll();
    }

    function focusFirstItem() {
        (results.item as ItemGrid)?.focusFirstCard();
        (results.item as ItemTable)?.focusFirstRow();
    }

    function scrollBy(distance: real) {
        const view = results.item as Flickable;
        const end = view.originY + view.contentHeight - view.height;
        view.contentY = Math.max(view.originY, Math.min(view.contentY + distance, end));
    }

    function announceMode() {
        if (!visible || isFullView)
            return;
        if (limited)
            controller.useLimitedItemList();
        else
            controller.useFullItemList();
    }

    implicitWidth: 400
    implicitHeight: column.implicitHeight
    // Later, so that a window that turns has settled on one of its layouts.
    onVisibleChanged: settle.restart()
    onLimitedChanged: settle.restart()

    Timer {
        id: settle

        interval: 0
        running: true
        onTriggered: root.announceMode()
    }

    ScannerListener {
        controller: root.controller.scanner
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 4

        RowLayout {
            Layout.margins: 8
            spacing: 0

            ItemVariantsButtonWidget {
                Layout.rightMargin: 8
                visible: !root.isLandscape
                onClicked: root.controller.showVariants()
            }

            POSSearchFieldWidget {
                id: searchField

                objectName: "itemSearch"
                Layout.rightMargin: 4
                implicitWidth: 100
                search: root.controller.search
                Keys.onDownPressed: event => {
                    event.accepted = event.modifiers === Qt.NoModifier;
                    if (event.accepted)
                        root.focusFirstItem();
                }
            }

            IconButton {
                objectName: "advancedSearch"
                text: Strings.valueOf("advanced_search")
                iconName: "filter_alt"
                color: Theme.primary
                onClicked: root.controller.openAdvancedSearch()
            }

            IconButton {
                objectName: "clearFilters"
                text: Strings.valueOf("clear_filters")
                iconName: "filter_alt_off"
                color: Theme.darkGrey
                onClicked: root.controller.clearFilters()
            }

            ToolButtonWidget {
                objectName: "scan"
                visible: root.showScanButton
                implicitWidth: 40
                implicitHeight: 40
                radius: 20
                text: Strings.valueOf("scan_item_barcode")
                iconName: "qr_code_scanner"
                onClicked: root.controller.openScanner()
            }
        }

        RowLayout {
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            visible: root.isLandscape
            spacing: 8

            ItemVariantsButtonWidget {
                onClicked: root.controller.showVariants()
            }

            Item {
                Layout.fillWidth: true
            }

            AutoAddToCartWidget {
                visible: root.showAutoAddToCart
                controller: root.controller
            }

            ToolButtonWidget {
                objectName: "listView"
                visible: root.showViewToggle
                text: Strings.valueOf("list_view")
                iconName: "view_list"
                isFilled: root.controller.isListView
                onClicked: root.controller.setListView(true)
            }

            ToolButtonWidget {
                objectName: "gridView"
                visible: root.showViewToggle
                text: Strings.valueOf("grid_view")
                iconName: "grid_view"
                isFilled: !root.controller.isListView
                onClicked: root.controller.setListView(false)
            }
        }

        ItemTableHeader {
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: root.controller.isListView
        }

        ItemResultsView {
            id: results

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: root.limited ? Math.max(400, 0.56 * root.Window.height) : 200
            controller: root.controller
            isLandscape: root.isLandscape
            limited: root.limited
        }

        RowLayout {
            Layout.leftMargin: 8
            visible: root.limited

            AutoAddToCartWidget {
                visible: root.showAutoAddToCart
                controller: root.controller
            }

            Item {
                Layout.fillWidth: true
            }

            FlatButton {
                objectName: "seeAll"
                text: Strings.valueOf("see_all")
                trailingIconName: "chevron_right"
                onClicked: root.controller.openFullView()
            }
        }
    }
}
