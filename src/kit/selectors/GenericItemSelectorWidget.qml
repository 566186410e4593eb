pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The searchable selector of a list in memory.
AdaptiveDialog {
    id: root

    required property ItemSelectorController controller

    dialogWidth: controller.width > 0 ? controller.width : width / 2
    spacing: 8
    Keys.onDownPressed: list.takeFocus()

    SelectorKeys {
        target: root
        field: search
        list: list
    }

    SearchField {
        id: search

        objectName: "search"
        Layout.leftMargin: 15
        Layout.rightMargin: 15
        visible: root.controller.isSearchable
        focus: root.controller.isSearchable
        text: root.controller.searchText
        onEdited: typed => root.controller.search(typed)
    }

    AppListView {
        id: list

        // By the number of all entries, so that the sheet does not jump while the search narrows them.
        readonly property real wantedHeight: Math.max(48 * root.controller.itemCount, count === 0 || search.visible ? 240 : 0)

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: root.isSheet ? Math.min(wantedHeight, 0.8 * root.height - 52) : 0
        model: root.controller.rows
        KeyNavigation.up: search

        delegate: SelectorTile {
            onClicked: root.controller.pick(index)
        }

        EmptyView {
            parent: list
            anchors.fill: parent
            visible: list.count === 0
            text: root.controller.emptyText
            picture: root.controller.itemCount > 0 ? "no_results_image" : "no_items_image"
        }
    }
}
