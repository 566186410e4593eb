import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cashier
import DodoRAV.Components.Orders
import DodoRAV.Kit

// The side panel of the landscape layout. A cashier has tabs for the orders to be paid and the returns to be refunded.
Item {
    id: root

    required property CashierCubit cashier
    // The panel of the items and the payment.
    default property alias itemPanel: itemsPage.data
    readonly property CashierPanel panel: cashier.panel

    // For when the item panel is hidden.
    function takeFocus() {
        (invoices.visible ? invoices : orders).focusSearch();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.margins: 8
            Layout.bottomMargin: 0
            visible: root.panel.showsTabs
            spacing: 4

            PageTab {
                objectName: "itemsTab"
                visible: root.panel.hasItemsTab
                text: Strings.valueOf("item_list_title")
                isSelected: itemsPage.visible
                onClicked: root.panel.updateSelectedTab(CashierPanel.PosItems)
            }

            PageTab {
                objectName: "readyToPayTab"
                text: Strings.valueOf("ready_to_pay")
                isSelected: orders.visible
                onClicked: root.panel.updateSelectedTab(CashierPanel.ReadyToPay)
            }

            PageTab {
                objectName: "returnsTab"
                text: Strings.valueOf("returns")
                isSelected: invoices.visible
                onClicked: root.panel.updateSelectedTab(CashierPanel.Paid)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: itemsPage

                anchors.fill: parent
                visible: root.panel.shownTab === CashierPanel.PosItems
            }

            OrderListView {
                id: orders

                objectName: "readyToPay"
                anchors.fill: parent
                visible: root.panel.shownTab === CashierPanel.ReadyToPay
                list: root.cashier.lists.readyToPay
                canStop: true
            }

            InvoiceListView {
                id: invoices

                objectName: "paidInvoices"
                anchors.fill: parent
                visible: root.panel.shownTab === CashierPanel.Paid
                list: root.cashier.lists.paid
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.cashier.isLoadingDocument && root.panel.showsTabs
        color: "#fafafa"

        CustomLoadingIndicator {
            anchors.centerIn: parent
        }
    }
}
