import QtQuick
import DodoRAV.Kit

SideDrawer {
    id: root

    required property var controller

    Item {
        implicitWidth: root.drawerWidth
        implicitHeight: root.height

        PagedGridView {
            id: grid

            objectName: "list"
            anchors.fill: parent
            focus: true
            paging: root.controller.rows
            cellHeight: 112

            delegate: CustomListTile {
                required title

                objectName: "row"
                width: grid.cellWidth
                height: grid.cellHeight
            }
        }
    }
}
