pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Cart
import DodoRAV.Components.Items

// The table of related items.
ColumnLayout {
    id: root

    required property ItemAlternativesController controller
    property bool isLandscape
    readonly property int gap: isLandscape ? 8 : 6

    component RowAction: IconButton {
        size: 20
        padding: 4
        color: Theme.amber
    }

    // Titled as the cart table's columns are, and set over the cells below it.
    component Heading: TableTitleWidget {
        property int share: 1

        objectName: "heading"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: share
    }

    spacing: 8

    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 36
        Layout.leftMargin: (root.controller.hasDetails ? 2 : 1) * (28 + root.gap)
        Layout.rightMargin: (root.controller.canReplace ? 2 : 1) * ((root.isLandscape ? 76 : 32) + root.gap)
        spacing: root.gap

        Heading {
            share: 3
            text: Strings.valueOf("item_code")
            visible: root.isLandscape
        }

        Heading {
            share: 5
            text: Strings.valueOf("item_name")
        }

        Heading {
            share: 3
            text: Strings.valueOf("available_qty")
        }

        Heading {
            share: 3
            text: Strings.valueOf("unit_price")
        }
    }

    Divider {
        Layout.fillWidth: true
    }

    PagedListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        paging: root.controller.related
        refreshable: false
        emptyText: Strings.valueOf("no_alternatives")
        emptyPicture: "no_results_image"

        delegate: RowLayout {
            id: row

            required property int index
            required property string itemId
            required property string title
            required property string quantity
            required property string price
            required property bool canAdd

            objectName: "relatedItem"
            width: root.width
            height: root.isLandscape ? 52 : 76
            spacing: root.gap

            RowAction {
                objectName: "details"
                visible: root.controller.hasDetails
                text: Strings.valueOf("item_details")
                iconName: "info"
                onClicked: root.controller.showDetails(row.index)
            }

            RowAction {
                objectName: "stock"
                text: Strings.valueOf("show_item_stock")
                iconName: "warehouse"
                onClicked: root.controller.showStock(row.index)
            }

            ItemCell {
                share: 3
                text: row.itemId
                visible: root.isLandscape
            }

            // A narrow table has the code over the name.
            ItemCell {
                share: 5
                text: root.isLandscape ? row.title : row.itemId + "\n" + row.title
                maximumLineCount: root.isLandscape ? 2 : 4
            }

            ItemCell {
                share: 3
                text: row.quantity
            }

            ItemCell {
                share: 3
                text: row.price
            }

            RelatedItemButton {
                objectName: "add"
                isLandscape: root.isLandscape
                enabled: row.canAdd && !root.controller.isBusy
                text: Strings.valueOf("add")
                symbol: "add_shopping_cart"
                color: Theme.primary
                onClicked: root.controller.add(row.index, root.isLandscape)
            }

            RelatedItemButton {
                objectName: "replace"
                isLandscape: root.isLandscape
                visible: root.controller.canReplace
                enabled: !root.controller.isBusy
                text: Strings.valueOf("replace")
                symbol: "swap_horiz"
                onClicked: root.controller.replace(row.index, root.isLandscape)
            }
        }
    }
}
