import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cashier
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The buttons at the foot of the phone layout, which follow the stage of the sale.
SaleButtonBar {
    id: root

    required property SalesScreenController controller
    readonly property SalesTransactionController sale: controller.sale

    SubmitTransactionButton {
        sale: root.sale
    }

    PrintOrReprintTransactionButton {
        sale: root.sale
    }

    SendToCashierButtonWidget {
        sale: root.sale
        cashier: root.controller.cashier
    }

    SubmitCreditFacilityOrderButton {
        sale: root.sale
        cashier: root.controller.cashier
    }

    CreateTransactionButton {
        sale: root.sale
        label: Strings.valueOf("pos_checkout_landscape")
    }

    ValidateTransactionButton {
        sale: root.sale
    }

    ClearAndReloadButton {
        Layout.minimumWidth: useDefaultWidth ? 0 : implicitWidth
        useDefaultWidth: root.sale.status.isStored
        sale: root.sale
    }
}
