import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// The side panel from which the quotation is saved.
ScrollColumn {
    id: root

    required property QuotationExport exporter

    horizontalPadding: 50
    verticalPadding: 30
    spacing: 30

    DownloadMethodSelectorWidget {
        exporter: root.exporter
        columns: 1
    }

    DownloadQuotationButton {
        Layout.alignment: Qt.AlignHCenter
        exporter: root.exporter
    }
}
