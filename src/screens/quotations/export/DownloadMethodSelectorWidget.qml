import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Quotation
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// The choice between PDF and Excel.
ColumnLayout {
    id: root

    required property QuotationExport exporter
    property alias columns: choices.columns

    spacing: 10

    AppText {
        Layout.fillWidth: true
        text: Strings.valueOf("download_method")
        bold: true
    }

    GridLayout {
        id: choices

        columns: 2
        columnSpacing: 12
        rowSpacing: 12

        DownloadMethodWidget {
            objectName: "pdf"
            text: "PDF"
            picture: "pdf"
            isSelected: root.exporter.type === DownloadQuotationType.Pdf
            onClicked: root.exporter.selectDownloadQuotationType(DownloadQuotationType.Pdf)
        }

        DownloadMethodWidget {
            objectName: "excel"
            text: "Excel"
            picture: "excel"
            tint: Theme.green
            isSelected: root.exporter.type === DownloadQuotationType.Excel
            onClicked: root.exporter.selectDownloadQuotationType(DownloadQuotationType.Excel)
        }
    }
}
