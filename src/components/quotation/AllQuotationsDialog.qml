pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Orders
import DodoRAV.Components.Quotation
import DodoRAV.Kit

// The server's quotations, to download or to make a sale of.
AdaptiveDialog {
    id: root

    required property AllQuotationsController controller
    readonly property QuotationList list: controller.list

    padding: 6
    sheetHeight: 0.8 * height

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        DocumentListView {
            id: quotations

            anchors.fill: parent
            enabled: !root.list.isDownloading
            opacity: enabled ? 1 : 0.5
            documents: root.list
            searchHint: Strings.valueOf("basic_quotation_search_hint")
            emptyText: Strings.valueOf("no_items")

            delegate: QuotationCardWidget {
                required property int index

                width: quotations.width
                onClicked: root.list.pick(index)
                onPdfClicked: root.list.download(index, DownloadQuotationType.Pdf)
                onExcelClicked: root.list.download(index, DownloadQuotationType.Excel)
            }
        }

        CustomLoadingIndicator {
            anchors.centerIn: parent
            visible: root.list.isDownloading
        }
    }
}
