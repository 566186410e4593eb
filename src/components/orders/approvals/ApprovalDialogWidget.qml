pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import DodoRAV.Components.Orders
import DodoRAV.Kit

// The documents that the server holds for a supervisor's approval, by reason.
AdaptiveDialog {
    id: root

    required property ApprovalDialogController controller

    padding: 6
    spacing: 10
    sheetHeight: height - 100

    AppListView {
        id: tabs

        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        // Room under the tabs for the bar that shows the row scrolls.
        implicitHeight: 44 + 10
        orientation: ListView.Horizontal
        spacing: 4
        model: root.controller.tabTitles.length
        // Tab reaches only the delegates that exist, and those of a cache buffer are made only later, if at all.
        displayMarginBeginning: 2000
        displayMarginEnd: 2000
        ScrollBar.horizontal: AppScrollBar {}

        delegate: PageTab {
            required property int index

            objectName: "approvalTab"
            width: implicitContentWidth + 32
            text: root.controller.tabTitles[index]
            isSelected: index === root.controller.selectedIndex
            onClicked: {
                tabs.positionViewAtIndex(index, ListView.Center);
                root.controller.selectTab(index);
            }
        }
    }

    AppText {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        text: root.controller.listsInvoices ? Strings.valueOf("invoice_filter") : Strings.valueOf("order_filter")
        bold: true
    }

    ApprovalListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        documents: root.controller.list
        findsInvoices: root.controller.listsInvoices
    }

    POSButtonWidget {
        objectName: "close"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 4
        minimumWidth: 200
        text: Strings.valueOf("close")
        onClicked: root.controller.close()
    }
}
