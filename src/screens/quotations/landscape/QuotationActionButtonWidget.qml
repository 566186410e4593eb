import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// The buttons under the quotation.
SaleButtonBar {
    id: root

    required property QuotationCubit controller

    ValidateQuotationButton {
        controller: root.controller
    }

    POSButtonWidget {
        objectName: "export"
        enabled: root.controller.exporter.canOpen
        text: root.controller.exporter.isOpen ? Strings.valueOf("edit") : Strings.valueOf("download")
        onClicked: root.controller.exporter.startDownloadQuotation()
    }

    SubmitQuotationButton {
        controller: root.controller
    }

    ClearAndReloadButton {
        sale: root.controller.sale
    }

    POSButtonWidget {
        objectName: "uploadCsv"
        enabled: root.controller.canUpload
        color: Theme.blue
        text: Strings.valueOf("upload_csv")
        onClicked: root.controller.uploadCSVFile()
    }
}
