import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

AppBottomSheet {
    id: root

    required property FullItemList controller

    sheetHeight: height
    backgroundColor: Theme.pageGrey

    POSItemListWidget {
        Layout.fillWidth: true
        Layout.fillHeight: true
        controller: root.controller.list
        isFullView: true
        showScanButton: true
    }
}
