import QtQuick
import DodoRAV.Components.Cashier
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The buttons under the cart, which follow the stage of the sale.
SaleButtonBar {
    id: root

    required property SalesScreenController controller
    readonly property SalesTransactionController sale: controller.sale
    // Neither being paid nor waiting for the server's confirmation.
    readonly property bool showsCartActions: sale.status.isSubmitted || !(sale.status.hasCheckedOut || sale.status.isCreated)

    ValidateTransactionButton {
        visible: root.sale.status.isOnline && !root.sale.status.isCreated
        sale: root.sale
    }

    POSButtonWidget {
        objectName: "edit"
        visible: root.sale.status.hasCheckedOut && !root.sale.status.isStored
        enabled: root.sale.rules.canCancelCheckout
        text: Strings.valueOf("edit")
        onClicked: root.sale.cancelCurrentOperation()
    }

    SendToCashierButtonWidget {
        sale: root.sale
        cashier: root.controller.cashier
    }

    SubmitCreditFacilityOrderButton {
        sale: root.sale
        cashier: root.controller.cashier
    }

    POSButtonWidget {
        objectName: "checkout"
        visible: root.showsCartActions && root.sale.rules.showCheckout
        enabled: root.sale.rules.canCheckout
        text: root.sale.status.checkoutLabel
        onClicked: root.sale.startCheckout()
    }

    ClearAndReloadButton {
        sale: root.sale
    }

    POSButtonWidget {
        objectName: "hold"
        visible: root.showsCartActions && root.sale.rules.isSales
        enabled: root.sale.rules.canHold
        color: Theme.green
        text: Strings.valueOf("hold")
        onClicked: root.sale.holdCurrentTransaction()
    }

    POSButtonWidget {
        objectName: "previewPickSlip"
        visible: root.showsCartActions && root.sale.rules.allowPickingLocation
        enabled: root.controller.cashier.canPreviewPickSlip
        fontSize: 13
        text: Strings.valueOf("preview_pick_slip")
        onClicked: root.controller.cashier.previewPickSlip(true)
    }
}
