import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Items

AdaptiveDialog {
    id: root

    required property SaleOffersSheet controller

    sheetHeight: 0.8 * height
    padding: 16

    OffersListWidget {
        controller: root.controller.sale
        hasCloseButton: false
        onApplied: root.controller.accept()
    }
}
