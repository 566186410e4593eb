import QtQuick
import DodoRAV.Kit

// A panel along the start edge of the window, for a page's menu. Its children stand in a scrolling column layout.
DialogFrame {
    id: root

    default property alias content: scroller.content
    property real drawerWidth: 304

    DialogCard {
        anchors.left: parent.left
        width: Math.min(root.drawerWidth, root.width - 56)
        height: root.height
        radius: 0
        opacity: root.entrance

        ScrollColumn {
            id: scroller

            anchors.fill: parent
            stretches: true
        }
    }
}
