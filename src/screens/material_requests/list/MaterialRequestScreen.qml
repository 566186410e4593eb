pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.MaterialRequests

// The inward or the outward requests as cards, under their filters.
AppDirectionalScaffold {
    id: root

    required property GetMaterialRequestsCubit controller

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: root.controller.isInward ? Strings.valueOf("item_request_inward") : Strings.valueOf("item_request_outward")

        RefreshIconButtonWidget {
            interactive: !root.controller.isStopping
            onClicked: root.controller.requests.refresh()
        }
    }

    MaterialRequestFilterWidget {
        id: filter

        x: 12
        y: 12
        width: parent.width - 24
        controller: root.controller
    }

    PagedGridView {
        id: grid

        objectName: "requests"
        anchors.fill: parent
        anchors.margins: 6
        anchors.topMargin: filter.height + 18
        focus: true
        paging: root.controller.requests
        columns: root.isLandscape ? 2 : 1
        cellHeight: cellWidth < 600 ? 172 : 136
        emptyText: Strings.valueOf("no_items")

        delegate: MaterialRequestItemWidget {
            width: grid.cellWidth
            height: grid.cellHeight
            controller: root.controller
        }
    }

    MouseArea {
        anchors.fill: parent
        visible: root.controller.isStopping
    }
}
