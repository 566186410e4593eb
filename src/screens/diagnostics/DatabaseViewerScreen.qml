pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.Diagnostics

// The tables of the local database.
AppDirectionalScaffold {
    id: root

    required property DatabaseViewerController controller

    appBar: CustomAppBar {
        title: root.controller.path
    }

    PagedListView {
        id: list

        anchors.fill: parent
        focus: true
        paging: root.controller.tables
        emptyText: Strings.valueOf("database_is_empty")

        delegate: CustomListTile {
            required property int index
            required property string name

            objectName: "table"
            width: list.width
            title: name
            dense: true
            hasDivider: true
            onClicked: root.controller.openTable(index)

            leading: Icon {
                name: "table_chart"
                color: Theme.primary
            }
        }
    }
}
