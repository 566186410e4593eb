import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The actions of the phone layout that are not needed in every sale.
ExpandableFab {
    id: root

    required property SalesScreenController controller
    readonly property SalesTransactionController sale: controller.sale

    CustomFloatingActionButtonWidget {
        objectName: "showOffers"
        enabled: root.sale.rules.canShowOffers
        text: Strings.valueOf("show_offers")
        iconName: "check"
        onClicked: root.sale.offers.showSheet()
    }

    CustomFloatingActionButtonWidget {
        objectName: "heldSales"
        enabled: root.sale.rules.canShowHeld
        text: Strings.valueOf("show_hold_transactions")
        iconName: "stop_circle"
        onClicked: root.controller.showHeldTransactions()
    }

    CustomFloatingActionButtonWidget {
        objectName: "itemVariants"
        enabled: root.sale.rules.canAddItems
        text: Strings.valueOf("item_variants")
        iconName: "alt_route"
        onClicked: root.sale.itemList.showVariants()
    }

    CustomFloatingActionButtonWidget {
        objectName: "approvals"
        enabled: root.sale.rules.canLoadDocument
        text: Strings.valueOf("approval")
        iconName: "warning"
        onClicked: root.controller.cashier.showApprovals()
    }

    CustomFloatingActionButtonWidget {
        objectName: "quotations"
        visible: root.sale.rules.showQuotation
        enabled: root.sale.rules.canLoadDocument
        text: Strings.valueOf("all_quotations")
        iconName: "query_builder"
        onClicked: root.controller.quotations.showAllQuotations()
    }

    CustomFloatingActionButtonWidget {
        objectName: "prepayments"
        visible: root.sale.rules.isSalesUser
        enabled: root.sale.rules.canLoadDocument
        text: Strings.valueOf("prepayment")
        iconName: "payments"
        onClicked: root.controller.cashier.showPrepayments()
    }

    CustomFloatingActionButtonWidget {
        objectName: "previewPickSlip"
        visible: root.sale.rules.allowPickingLocation
        enabled: root.controller.cashier.canPreviewPickSlip
        text: Strings.valueOf("preview_pick_slip")
        iconName: "alt_route"
        onClicked: root.controller.cashier.previewPickSlip(false)
    }
}
