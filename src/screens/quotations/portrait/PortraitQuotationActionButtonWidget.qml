import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Screens.Quotations

// The buttons at the foot of the phone layout.
SaleButtonBar {
    id: root

    required property QuotationCubit controller

    ValidateQuotationButton {
        useDefaultWidth: false
        horizontalPadding: 8
        fontSize: 13
        controller: root.controller
    }

    DownloadQuotationButton {
        useDefaultWidth: false
        horizontalPadding: 8
        fontSize: 13
        exporter: root.controller.exporter
    }

    SubmitQuotationButton {
        useDefaultWidth: false
        horizontalPadding: 8
        fontSize: 13
        controller: root.controller
    }

    ClearAndReloadButton {
        useDefaultWidth: false
        horizontalPadding: 8
        fontSize: 13
        sale: root.controller.sale
    }
}
