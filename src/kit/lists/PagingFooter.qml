import QtQuick
import DodoRAV.Kit

// Under the rows of a paged view: the progress or the failure of a further page.
Item {
    id: root

    required property PagedList paging
    readonly property bool hasRows: paging !== null && paging.count > 0

    // It has its room before the page is asked for, so that the end of the list does not jump.
    height: !hasRows || paging.isComplete ? 0 : 110

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: root.hasRows && root.paging.isLoading
        size: 24
    }

    EmptyView {
        anchors.fill: parent
        visible: root.hasRows && root.paging.hasFailed
        text: root.paging.error || Strings.valueOf("list_load_failed")
        canRetry: true
        onRetryClicked: root.paging.retry()
    }
}
