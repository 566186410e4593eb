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
    // What the loading, empty and error views need.
    readonly property real placeholderHeight: empty.implicitHeight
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

    PullToRefresh {
        view: root.view
        enabled: root.refreshable
        onRefreshRequested: root.paging.refresh()
    }

    Timer {
        id: settle

        interval: 0
        onTriggered: root.loadMoreIfWanted()
    }

    Connections {
        target: root.paging

        function onStatusChanged() {
            settle.restart();
        }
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
        text: root.paging.error || Strings.valueOf("list_load_failed")
        picture: "warning_image"
        canRetry: true
        onRetryClicked: root.paging.retry()
    }
}
