import QtQuick
import DodoRAV.Kit

// The paging of a list or grid view: asks for the next page near the end, refreshes on a pull or F5, and shows the
// progress, failure or emptiness of the first page.
Item {
    id: root

    required property Flickable view
    required property PagedList paging
    // How close to the end the next page is asked for.
    property real lookAhead: 0
    property bool refreshable: true
    property alias emptyText: empty.text
    property alias emptyPicture: empty.picture
    readonly property bool hasRows: paging.count > 0
    readonly property real pull: refreshable && view.dragging ? Math.max(0, -view.verticalOvershoot) : 0
    readonly property bool wantsMore: visible && hasRows && !paging.isLoading && !paging.isComplete && height > 0 && view.originY + view.contentHeight - view.contentY - view.height <= lookAhead

    function loadMoreIfWanted() {
        // New rows have no place until the view has been laid out.
        (view as ListView)?.forceLayout();
        (view as GridView)?.forceLayout();
        if (wantsMore)
            paging.loadMore();
    }

    parent: view
    anchors.fill: parent
    onWantsMoreChanged: settle.restart()

    ShortcutScope {
        target: root.view

        KeyShortcut {
            key: Qt.Key_F5
            enabled: root.refreshable
            onActivated: root.paging.refresh()
        }
    }

    Timer {
        id: settle

        interval: 0
        onTriggered: root.loadMoreIfWanted()
    }

    Connections {
        target: root.view

        function onDragEnded() {
            if (root.refreshable && root.view.verticalOvershoot < -60)
                root.paging.refresh();
        }
    }

    Connections {
        target: root.paging

        function onStatusChanged() {
            settle.restart();
        }
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.pull / 2 - height / 2
        visible: root.pull > 0
        name: "refresh"
        color: root.pull > 60 ? Theme.primary : Theme.grey
        rotation: 4 * root.pull
    }

    CustomLoadingIndicator {
        objectName: "listLoading"
        anchors.centerIn: parent
        visible: !root.hasRows && root.paging.isLoading
    }

    EmptyView {
        id: empty

        objectName: "listEmpty"
        anchors.fill: parent
        visible: !root.hasRows && root.paging.isComplete
    }

    EmptyView {
        objectName: "listError"
        anchors.fill: parent
        visible: !root.hasRows && root.paging.hasFailed
        text: root.paging.error
        picture: "warning_image"
        canRetry: true
        onRetryClicked: root.paging.retry()
    }
}
