import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// The phone layout: one scrolling column over the row of buttons.
AppDirectionalScaffold {
    id: root

    required property QuotationCubit controller
    readonly property SalesTransactionController sale: controller.sale

    focus: true
    backgroundColor: Theme.lightGrey

    appBar: CustomAppBar {
        title: Strings.valueOf("create_quotation")

        POSTextButtonWidget {
            objectName: "newQuotation"
            enabled: root.sale.rules.canClear
            color: Theme.amber
            text: root.sale.status.clearAndReloadLabel
            onClicked: root.sale.clearCurrentTransactionAndReload()
        }
    }

    bottomBar: PortraitQuotationActionButtonWidget {
        visible: root.sale.status.isLoaded
        controller: root.controller
    }

    SaleBody {
        anchors.fill: parent
        sale: root.sale

        RefreshableColumn {
            anchors.fill: parent
            padding: 10
            focus: true
            onRefreshRequested: root.sale.clearCurrentTransactionAndReload()

            QuotationPortraitMainWidget {
                controller: root.controller
            }
        }
    }

    CartLineSheetOpener {
        controller: root.sale.cart.editor
    }
}
