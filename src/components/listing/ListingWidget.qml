import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Listing

// A listing of the server: its search row, an optional hint, and its items as the `delegate` shows them.
ColumnLayout {
    id: root

    required property ListingController controller
    property alias delegate: list.delegate
    property alias emptyText: list.emptyText
    property real rowSpacing: 0
    property string searchHint
    property bool hasNarrowSearch: false
    // Within which the shortcuts to the search and to the first row act.
    required property Item keyTarget
    readonly property bool isLoading: controller.items.isLoading && controller.items.count === 0

    function takeFocus() {
        list.takeFocus();
    }

    spacing: 0

    SelectorKeys {
        target: root.keyTarget
        field: search
        list: list
    }

    // The band stays, empty, while there is no search to offer.
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: search.visible ? search.height + 10 : 10
        color: Theme.white

        ListingSearchField {
            id: search

            objectName: "search"
            visible: root.controller.hasSearch
            anchors.left: parent.left
            anchors.leftMargin: 20
            width: root.hasNarrowSearch ? root.Window.width / 4 : parent.width - 40
            search: root.controller.search
            searchIconColor: Theme.darkText
            placeholderText: root.controller.searchTitle
            Keys.onDownPressed: list.focusFirstRow()
        }
    }

    ListingSearchHintWidget {
        visible: root.controller.hasMetadata && text !== ""
        text: root.searchHint
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PagedListView {
            id: list

            anchors.fill: parent
            topMargin: root.rowSpacing
            bottomMargin: root.rowSpacing
            spacing: root.rowSpacing
            opacity: root.isLoading ? 0 : 1
            paging: root.controller.items
            KeyNavigation.up: search
        }

        ListingSkeleton {
            anchors.fill: parent
            visible: root.isLoading
        }
    }
}
