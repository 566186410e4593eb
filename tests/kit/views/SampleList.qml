import QtQuick
import DodoRAV.Kit

AppDirectionalScaffold {
    id: root

    required property var controller

    PagedListView {
        id: list

        objectName: "list"
        anchors.fill: parent
        focus: true
        paging: root.controller.rows

        delegate: CustomListTile {
            required title

            objectName: "row"
            width: list.width
        }
    }
}
