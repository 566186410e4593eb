import QtQuick
import DodoRAV.Components.Items

// The results as a table or as cards. Only the one that is shown exists.
Loader {
    id: root

    required property ItemListController controller
    property bool isLandscape
    property bool limited

    sourceComponent: controller.isListView ? table : grid

    Component {
        id: table

        ItemTable {
            controller: root.controller // qmllint disable unqualified
        }
    }

    Component {
        id: grid

        ItemGrid {
            // qmllint disable unqualified
            controller: root.controller
            isLandscape: root.isLandscape
            limited: root.limited
            // qmllint enable unqualified
        }
    }
}
