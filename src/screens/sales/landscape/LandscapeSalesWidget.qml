import QtQuick
import DodoRAV.Components.Cashier
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The desktop layout: the side panel beside the cart panel, and the keyboard.
AppDirectionalScaffold {
    id: root

    required property SalesScreenController controller
    readonly property SalesTransactionController sale: controller.sale

    function focusSide() {
        if (side.visible)
            side.takeFocus();
        else
            tabs.takeFocus();
    }

    function focusPanel(isItemList: bool) {
        if (!isItemList)
            main.cart.focusFirstRow();
        else if (side.itemList.visible)
            side.itemList.focusFirstItem();
        else
            focusSide();
    }

    function scrollBy(distance: real) {
        if (side.itemList.activeFocus)
            side.itemList.scrollBy(distance);
        else
            main.cart.scrollBy(distance);
    }

    focus: true
    backgroundColor: Theme.pageGrey

    appBar: POSLandscapeSalesAppBar {
        controller: root.controller
    }

    SaleBody {
        anchors.fill: parent
        sale: root.sale

        LandscapePanels {
            id: panels

            anchors.fill: parent

            LandscapeCashierSideWidget {
                id: tabs

                anchors.left: parent.left
                objectName: "sidePanel"
                width: panels.sideWidth
                height: parent.height
                cashier: root.controller.cashier

                LandscapeSideWidget {
                    id: side

                    anchors.fill: parent
                    sale: root.sale
                }
            }

            LandscapeMainWidget {
                id: main

                objectName: "mainPanel"
                anchors.left: tabs.right
                width: panels.mainWidth
                height: parent.height
                controller: root.controller
            }
        }
    }

    SaleFocusKeeper {
        page: root
        sale: root.sale
        onFocusFree: root.focusSide()
    }

    ShortcutScope {
        target: root
        table: root.controller.shortcuts

        KeyShortcut {
            key: Qt.Key_Left
            control: true
            onActivated: root.focusPanel(!Strings.rtl)
        }

        KeyShortcut {
            key: Qt.Key_Right
            control: true
            onActivated: root.focusPanel(Strings.rtl)
        }

        KeyShortcut {
            key: Qt.Key_Up
            control: true
            onActivated: root.scrollBy(-50)
        }

        KeyShortcut {
            key: Qt.Key_Down
            control: true
            onActivated: root.scrollBy(50)
        }

        KeyShortcut {
            key: Qt.Key_V
            control: true
            enabled: !side.itemList.searchHasFocus
            onActivated: root.sale.itemList.setListView(!root.sale.itemList.isListView)
        }

        KeyShortcut {
            key: Qt.Key_F
            alt: true
            enabled: side.itemList.visible && side.itemList.enabled
            onActivated: side.itemList.focusSearch()
        }
    }
}
