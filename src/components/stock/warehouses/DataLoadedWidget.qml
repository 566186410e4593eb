pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The table of the warehouses' quantities and their totals.
ColumnLayout {
    id: root

    required property RecordList warehouses
    required property var totals

    spacing: 6

    RowLayout {
        spacing: 0

        Repeater {
            model: [Strings.valueOf("warehouse"), Strings.valueOf("quantity"), Strings.valueOf("reserved_qty"), Strings.valueOf("qty_in_transit"), Strings.valueOf("stock_on_order")]

            AppText {
                required property int index
                required property string modelData

                Layout.preferredWidth: index === 0 ? 2 : 1
                Layout.fillWidth: true
                text: modelData
                size: root.width < 560 ? 11 : 16
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Divider {
        color: Theme.lightGrey
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        focus: true
        verticalPadding: 4
        spacing: 8

        Repeater {
            model: root.warehouses

            Surface {
                id: card

                required property int index
                required property string name
                required property var quantities
                required property var shortages

                objectName: "warehouse"
                Layout.fillWidth: true
                implicitHeight: row.implicitHeight + (index === 0 ? 16 : 0)
                radius: 8
                color: index === 0 ? Theme.pageGrey : "transparent"
                elevation: index === 0 ? 4 : 0

                WarehouseStockRow {
                    id: row

                    anchors.verticalCenter: parent.verticalCenter
                    width: card.width
                    name: card.name
                    quantities: card.quantities
                    shortages: card.shortages
                }
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: totalsRow.implicitHeight + 24

            WarehouseStockRow {
                id: totalsRow

                objectName: "stockTotals"
                y: 12
                width: parent.width
                name: Strings.valueOf("total_qty")
                quantities: root.totals
            }
        }
    }
}
