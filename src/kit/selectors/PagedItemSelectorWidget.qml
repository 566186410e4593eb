pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The selector of a set that arrives page by page.
AdaptiveDialog {
    id: root

    required property PagedSelectorController controller

    sheetHeight: 0.85 * height
    spacing: 8
    Keys.onDownPressed: list.takeFocus()

    SelectorKeys {
        target: root
        field: search
        list: list
    }

    RowLayout {
        Layout.leftMargin: 15
        Layout.rightMargin: 15

        DebouncedSearchField {
            id: search

            objectName: "search"
            search: root.controller.search
            Component.onCompleted: focus = root.isLandscape
        }

        IconButton {
            objectName: "filter"
            visible: root.controller.hasFilters
            text: Strings.valueOf("filter")
            picture: "filter_icon"
            color: Theme.primary
            onClicked: root.controller.openFilters()
        }
    }

    PagedListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        paging: root.controller.rows
        emptyText: Strings.valueOf("no_results")
        emptyPicture: "no_results_image"
        KeyNavigation.up: search

        delegate: SelectorTile {
            onClicked: root.controller.pick(index)
            onDetailsClicked: root.controller.showDetails(index)
        }
    }
}
