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

    // Scrolls rather than pushing the download button away, and keeps its height however few the choices are.
    ScrollColumn {
        objectName: "downloadMethods"
        Layout.fillWidth: true
        Layout.preferredHeight: root.Window.width > root.Window.height ? 0.35 * root.Window.height : 66
        // The choices' borders and shadows are not cut at the edges of the box.
        padding: 4

        GridLayout {
            id: choices

            Layout.fillWidth: true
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
}
