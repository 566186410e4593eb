import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cashier
import DodoRAV.Components.Orders
import DodoRAV.Kit

// All the orders that wait for payment.
AdaptiveDialog {
    id: root

    required property AllOrdersController controller

    title: Strings.valueOf("ready_to_pay")
    backgroundColor: Theme.pageGrey
    sheetHeight: 0.9 * height

    OrderListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        list: root.controller.list
        canStop: true
    }
}
