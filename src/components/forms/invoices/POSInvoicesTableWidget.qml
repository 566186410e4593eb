pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit

// Unpaid invoices to tick, each with a button for its PDF.
ColumnLayout {
    id: root

    required property InvoicesTable table
    readonly property bool isEmpty: table.rows.count === 0
    readonly property int rowHeight: 44
    readonly property string searchText: table.searchText

    function takeFocus() {
        list.takeFocus();
    }

    spacing: 0
    Layout.fillHeight: table.isFullList
    onSearchTextChanged: list.positionViewAtBeginning()

    InvoiceTableLine {
        Layout.fillWidth: true
        Layout.preferredWidth: 300
        Layout.preferredHeight: root.rowHeight
        visible: !root.isEmpty
        isHeading: true
        invoice: Strings.valueOf("invoice_id")
        outstanding: Strings.valueOf("outstanding") + " (" + root.table.currencyTitle + ")"
        allocated: Strings.valueOf("allocated") + " (" + root.table.currencyTitle + ")"
        dueDate: Strings.valueOf("due_date")

        leading: AppCheckBox {
            objectName: "selectAll"
            anchors.centerIn: parent
            value: root.table.areAllSelected
            Accessible.name: Strings.valueOf("select_all")
            onFlipped: root.table.toggleAll()
        }
    }

    AppListView {
        id: list

        objectName: "invoices"
        Layout.fillWidth: true
        Layout.fillHeight: root.table.isFullList
        implicitHeight: root.table.isFullList ? root.rowHeight : count * root.rowHeight
        visible: !root.isEmpty
        interactive: root.table.isFullList
        keyNavigationEnabled: true
        reuseItems: true
        model: root.table.rows

        delegate: Pressable {
            id: row

            required property int index
            required property string title
            required property string outstanding
            required property string allocated
            required property string dueDate
            required property bool selected

            objectName: "invoiceRow"
            width: list.width
            height: root.rowHeight
            text: title
            Accessible.role: Accessible.CheckBox
            Accessible.checked: selected
            onClicked: root.table.toggle(index)

            Divider {
                width: row.width
                color: Theme.lightGrey
            }

            InvoiceTableLine {
                anchors.fill: parent
                invoice: row.title
                outstanding: row.outstanding
                allocated: row.allocated
                dueDate: row.dueDate

                leading: Icon {
                    anchors.centerIn: parent
                    name: row.selected ? "check_box" : "check_box_outline_blank"
                    size: 22
                    color: row.selected ? Theme.primary : Theme.icon
                }

                trailing: IconButton {
                    objectName: "invoicePdf"
                    anchors.centerIn: parent
                    text: Strings.valueOf("details")
                    iconName: "info"
                    size: 22
                    padding: 5
                    color: Theme.amber
                    onClicked: root.table.openPdf(row.index)
                }
            }
        }
    }

    POSTextButtonWidget {
        objectName: "seeAll"
        visible: root.table.hasMore
        text: Strings.valueOf("see_all")
        onClicked: root.table.seeAll()
    }

    EmptyView {
        readonly property bool hasPicture: root.table.isFullList || Window.width > Window.height

        Layout.fillWidth: true
        Layout.fillHeight: root.table.isFullList
        implicitHeight: hasPicture ? 240 : 48
        visible: root.isEmpty
        text: root.table.isFullList ? Strings.valueOf("no_results") : Strings.valueOf("no_unpaid_invoices")
        picture: root.table.isFullList ? "no_results_image" : "no_items_image"
    }
}
