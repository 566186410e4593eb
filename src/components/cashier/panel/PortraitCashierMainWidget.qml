import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cashier
import DodoRAV.Components.Orders
import DodoRAV.Kit

// The first orders that wait for payment, where other users have the item list.
Item {
    id: root

    required property CashierCubit cashier

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        enabled: !root.cashier.isLoadingDocument
        spacing: 0

        OrderListView {
            objectName: "readyToPay"
            Layout.fillWidth: true
            Layout.preferredHeight: 0.56 * root.Window.height
            list: root.cashier.lists.readyToPay
            canStop: true
            scrolls: false
        }

        POSTextButtonWidget {
            objectName: "seeAllOrders"
            Layout.alignment: Qt.AlignLeft
            text: Strings.valueOf("see_all")
            onClicked: root.cashier.showAllOrders()
        }
    }

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: root.cashier.isLoadingDocument
    }
}
