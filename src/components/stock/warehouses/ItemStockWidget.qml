import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Stock

// The stock of one item in the other warehouses.
AdaptiveDialog {
    id: root

    required property ItemStockController controller

    title: controller.itemCode
    padding: 18
    dialogHeight: height / 2 + 62
    sheetHeight: dialogHeight

    CustomLoadingIndicator {
        Layout.alignment: Qt.AlignCenter
        visible: root.controller.isLoading
    }

    POSErrorWidget {
        Layout.fillHeight: true
        visible: !root.controller.isLoading && !table.visible
        text: root.controller.error || Strings.valueOf("item_has_no_stock_in_all_branches")
    }

    DataLoadedWidget {
        id: table

        visible: warehouses.count > 0
        warehouses: root.controller.warehouses
        totals: root.controller.totals
    }
}
