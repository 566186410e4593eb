import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items
import DodoRAV.Screens.MaterialRequests

// The search text, the schedule date and the warehouse that narrow the list.
ColumnLayout {
    id: root

    required property GetMaterialRequestsCubit controller

    spacing: 8

    POSSearchFieldWidget {
        id: searchField

        objectName: "search"
        search: root.controller.search
    }

    RowLayout {
        spacing: 8

        SelectDateWidget {
            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(138, (root.width - 48) / 3)
            date: root.controller.scheduleDate
            onClicked: root.controller.selectDate()
        }

        SelectSourceWarehouseWidget {
            choice: root.controller.warehouse
        }

        IconButton {
            objectName: "clearFilters"
            text: Strings.valueOf("clear_filters")
            iconName: "close"
            size: 18
            padding: 7
            onClicked: {
                root.controller.clearFilters();
                searchField.hasText = false;
            }

            background: Rectangle {
                radius: width / 2
                color: Theme.lightGrey
            }
        }
    }
}
