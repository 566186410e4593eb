import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Orders
import DodoRAV.Kit

// A search row over the cards of a list, which loads when it is first seen.
ColumnLayout {
    id: root

    required property DocumentList documents
    property alias delegate: cards.delegate
    property alias emptyText: cards.emptyText
    property alias findsInvoices: search.findsInvoices
    property alias searchHint: search.placeholderText
    property alias scrolls: cards.interactive
    // Stands before the search box.
    property alias filter: filterRow.data

    function focusSearch() {
        search.forceActiveFocus();
    }

    function loadIfVisible() {
        if (visible)
            documents.rows.ensureLoaded();
    }

    spacing: 6
    onVisibleChanged: loadIfVisible()
    Component.onCompleted: loadIfVisible()

    RowLayout {
        Layout.leftMargin: 10
        Layout.rightMargin: 4
        spacing: 6

        RowLayout {
            id: filterRow

            Layout.preferredWidth: 2
            visible: children.length > 0
        }

        DocumentSearchField {
            id: search

            Layout.fillWidth: true
            Layout.preferredWidth: 3
            list: root.documents
            Keys.onDownPressed: cards.takeFocus()
        }

        RefreshIconButtonWidget {
            text: Strings.valueOf("reload")
            onClicked: root.documents.refresh()
        }
    }

    PagedListView {
        id: cards

        Layout.fillWidth: true
        Layout.fillHeight: true
        paging: root.documents.rows
    }
}
