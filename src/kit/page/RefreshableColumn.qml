import QtQuick
import DodoRAV.Kit

// A ScrollColumn that is refreshed by pulling it down or by F5.
ScrollColumn {
    id: root

    property alias isRefreshing: puller.isRefreshing

    signal refreshRequested

    interactive: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds

    PullToRefresh {
        id: puller

        parent: root
        view: root
        onRefreshRequested: root.refreshRequested()
    }
}
