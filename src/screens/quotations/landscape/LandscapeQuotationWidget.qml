import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// The desktop layout: the side panel beside the quotation.
AppDirectionalScaffold {
    id: root

    required property QuotationCubit controller
    readonly property SalesTransactionController sale: controller.sale

    focus: true
    backgroundColor: Theme.pageGrey

    appBar: CustomAppBar {
        title: Strings.valueOf("create_quotation")
    }

    SaleBody {
        anchors.fill: parent
        sale: root.sale
        busyOpacity: 0.4

        LandscapePanels {
            id: panels

            anchors.fill: parent

            LandscapeSideWidget {
                id: side

                objectName: "sidePanel"
                anchors.left: parent.left
                width: panels.sideWidth
                height: parent.height
                visible: !exportPanel.visible
                sale: root.sale
                showAutoAddToCart: false
                itemSearchSideMargin: 20
                itemSearchVerticalMargin: 10
                // The quotation gives the window's height less 100 to its item search, whatever the panel has.
                itemSearchHeight: root.Window.height - 100
            }

            QuotationExportMethodWidget {
                id: exportPanel

                anchors.fill: side
                visible: root.controller.exporter.isOpen && side.content === SaleSidePanel.Items
                exporter: root.controller.exporter
            }

            QuotationLandscapeMainWidget {
                objectName: "mainPanel"
                anchors.left: side.right
                width: panels.mainWidth
                height: parent.height
                controller: root.controller
            }
        }
    }

    SaleFocusKeeper {
        page: root
        sale: root.sale
        onFocusFree: side.takeFocus()
    }
}
