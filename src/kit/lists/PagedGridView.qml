import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

// The rows of a PagedListModel as a grid of `columns`. Give it `paging`, a `cellHeight` and a `delegate`.
GridView {
    id: root

    required property PagedList paging
    property int columns: 2
    property alias emptyText: pager.emptyText
    property alias emptyPicture: pager.emptyPicture
    // By pulling down or F5.
    property alias refreshable: pager.refreshable

    model: paging
    cellWidth: Math.max(1, Math.floor(width / columns))
    clip: true
    highlightMoveDuration: 0
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: refreshable ? Flickable.DragOverBounds : Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {
        enabled: root.interactive
    }
    Accessible.role: Accessible.List

    footer: PagingFooter {
        width: GridView.view?.width ?? 0
        paging: GridView.view?.model ?? null
    }

    Pager {
        id: pager

        view: root
        paging: root.paging
        lookAhead: Math.ceil(3 / root.columns) * root.cellHeight + (root.footerItem?.height ?? 0)
    }
}
