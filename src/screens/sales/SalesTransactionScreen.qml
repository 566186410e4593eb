import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Screens.Sales

// The sales and returns page.
SalePage {
    required property SalesScreenController controller

    landscapeFile: Qt.resolvedUrl("LandscapeSalesWidget.qml")
    portraitFile: Qt.resolvedUrl("PortraitSalesWidget.qml")
    layoutController: controller
    sale: controller.sale
    listensToScanner: !controller.sale.rules.isCashier
}
