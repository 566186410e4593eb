import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The phone layout: one scrolling column between the status strip and the row of buttons.
AppDirectionalScaffold {
    id: root

    required property SalesScreenController controller
    readonly property SalesTransactionController sale: controller.sale

    focus: true
    backgroundColor: Theme.lightGrey
    // Over the body it would cover the amounts.
    docksFloatingButton: true

    appBar: [
        CustomAppBar {
            title: root.controller.portraitTitle
            hasBackButton: false

            leading: DrawerButton {
                enabled: root.sale.rules.canLeave
                onClicked: root.controller.openPortraitDrawer()
            }

            ReloadButton {
                sale: root.sale
            }
        },
        POSStatusBarWidget {
            isOnline: root.sale.status.isOnline
            deviceName: root.sale.status.deviceName
            unsyncedText: root.controller.unsyncedText
        }
    ]

    bottomBar: PortraitActionBar {
        visible: root.sale.status.isLoaded
        endInset: moreActions.visible ? moreActions.width + 6 : 0
        controller: root.controller
    }

    floatingButton: PortraitFloatingActionButtonWidget {
        id: moreActions

        visible: root.sale.rules.isSales && root.sale.status.isLoaded
        page: root
        controller: root.controller
    }

    SaleBody {
        anchors.fill: parent
        sale: root.sale

        RefreshableColumn {
            anchors.fill: parent
            padding: 10
            onRefreshRequested: root.sale.clearCurrentTransactionAndReload()

            PortraitMainWidget {
                controller: root.controller
            }
        }
    }

    CartLineSheetOpener {
        controller: root.sale.cart.editor
    }
}
