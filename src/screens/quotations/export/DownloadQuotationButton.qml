import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// Saves the quotation as the chosen kind of file.
POSButtonWidget {
    required property QuotationExport exporter

    objectName: "download"
    enabled: exporter.canDownload || isLoading
    isLoading: exporter.isDownloading
    text: Strings.valueOf("download")
    onClicked: exporter.downloadSubmittedQuotation()
}
