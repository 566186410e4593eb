pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.Diagnostics

// The recent log, opened at its newest record.
AppDirectionalScaffold {
    id: root

    required property LogHistoryController controller

    appBar: CustomAppBar {
        title: Strings.valueOf("logs")
    }

    AppListView {
        id: list

        anchors.fill: parent
        focus: true
        model: root.controller.records
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        onHeightChanged: toEnd.restart()

        delegate: LogRecordRow {
            width: list.width
        }

        PullToRefresh {
            parent: list
            view: list
            onRefreshRequested: root.controller.refresh()
        }
    }

    Connections {
        target: root.controller.records

        function onModelReset() {
            toEnd.restart();
        }
    }

    // Later, when the rows have their heights.
    Timer {
        id: toEnd

        interval: 0
        onTriggered: list.positionViewAtEnd()
    }
}
