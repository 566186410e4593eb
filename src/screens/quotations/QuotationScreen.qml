import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Screens.Quotations

// The page on which a quotation is made.
SalePage {
    required property QuotationCubit controller

    landscapeFile: Qt.resolvedUrl("LandscapeQuotationWidget.qml")
    portraitFile: Qt.resolvedUrl("PortraitQuotationWidget.qml")
    layoutController: controller
    sale: controller.sale
}
