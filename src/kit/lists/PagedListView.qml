import QtQuick
import DodoRAV.Kit

// The rows of a PagedListModel, with its loading, empty and error states. Give it `paging` and a `delegate`.
AppListView {
    id: root

    required property PagedList paging
    property alias emptyText: pager.emptyText
    property alias emptyPicture: pager.emptyPicture
    // By pulling down or F5.
    property alias refreshable: pager.refreshable
    // As high as its rows, or as the view that stands in their place, for a panel that is as high as its content.
    readonly property real naturalHeight: count > 0 ? contentHeight : pager.placeholderHeight

    model: paging
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: refreshable ? Flickable.DragOverBounds : Flickable.StopAtBounds

    footer: PagingFooter {
        width: ListView.view?.width ?? 0
        paging: ListView.view?.model ?? null
    }

    Pager {
        id: pager

        view: root
        paging: root.paging
        lookAhead: 3 * root.contentHeight / Math.max(1, root.count) + (root.footerItem?.height ?? 0)
    }
}
