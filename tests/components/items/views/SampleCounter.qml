import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

// The item components where a transaction screen puts them.
AppDirectionalScaffold {
    id: root

    required property var controller
    readonly property bool showsDetails: isLandscape && controller.list.details.isOpen

    backgroundColor: Theme.pageGrey

    ColumnLayout {
        anchors.right: parent.right
        width: root.isLandscape ? 440 : parent.width
        height: root.isLandscape ? parent.height : implicitHeight

        POSItemListWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.showsDetails
            controller: root.controller.list
            limited: !root.isLandscape
            showScanButton: limited
        }

        ItemDetailsWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.showsDetails
            controller: root.controller.list.details
        }
    }
}
