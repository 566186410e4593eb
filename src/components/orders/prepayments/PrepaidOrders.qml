import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Orders
import DodoRAV.Kit

// The picker of the orders whose advance has been paid.
AdaptiveDialog {
    id: root

    required property PrepaymentsCubit controller

    padding: 6
    sheetHeight: 0.8 * height

    OrderListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        list: root.controller.orders
    }
}
