pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Components.Orders
import DodoRAV.Kit
import DodoRAV.Screens.Returns

// The search of the posted invoices: a list in portrait, and two columns in landscape.
AppDirectionalScaffold {
    id: root

    required property POSInvoiceListController controller
    readonly property real cardAspectRatio: {
        if (width <= 900)
            return 0.375 * width / (height / 4);
        if (width <= 1200)
            return 0.55 * width / (height / (height > 761 ? 3.5 : 3));
        return width <= 1300 ? 2.5 : width <= 1550 ? 3 : 4;
    }

    backgroundColor: Theme.pageGrey

    appBar: [
        CustomAppBar {
            title: Strings.valueOf("search_invoices")
            hasBackButton: false

            leading: IconButton {
                objectName: "drawer"
                text: Strings.valueOf("menu")
                iconName: "menu"
                onClicked: root.controller.openDrawer()
            }

            CloseShiftButton {
                onClicked: root.controller.closeShift()
            }
        },
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: bar.implicitHeight + 10
            color: Theme.white

            GridLayout {
                id: bar

                x: 20
                width: parent.width - 2 * x
                columns: root.isLandscape ? 2 : 1
                rowSpacing: 8

                RowLayout {
                    Layout.fillWidth: !root.isLandscape
                    Layout.alignment: Qt.AlignTop
                    spacing: 4

                    DocumentSearchField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 400
                        list: root.controller.invoices
                        findsInvoices: true
                        focus: true
                    }

                    IconButton {
                        objectName: "sort"
                        text: Strings.valueOf("sort")
                        picture: "sort_icon"
                        color: root.controller.hasNonDefaultSort ? Theme.red : Theme.amber
                        onClicked: root.controller.openSort()
                    }

                    IconButton {
                        objectName: "filter"
                        text: Strings.valueOf("filter")
                        picture: "filter_icon"
                        color: root.controller.hasFilters ? Theme.red : Theme.amber
                        onClicked: root.controller.openFilters()
                    }
                }

                SearchBadges {
                    Layout.fillWidth: true
                    visible: root.isLandscape || root.controller.criteria.length > 0
                    criteria: root.controller.criteria
                    onBadgeClicked: index => root.controller.editCriterion(index)
                }
            }
        }
    ]

    PagedGridView {
        id: cards

        anchors.fill: parent
        topMargin: 6
        paging: root.controller.invoices.rows
        columns: root.isLandscape ? 2 : 1
        // Never less than a card needs for its two or three rows of fields.
        cellHeight: root.isLandscape ? Math.max(206, cellWidth / root.cardAspectRatio) : root.width >= 600 ? 206 : 250

        delegate: ListedInvoiceCard {
            width: cards.cellWidth
            height: cards.cellHeight
            list: root.controller.invoices
        }
    }
}
