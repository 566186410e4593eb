import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Components.Items
import DodoRAV.Components.Sale
import DodoRAV.Kit

// The panel beside the cart: the item search, an item's details, the line editor, the payment or the offers.
Item {
    id: root

    required property SalesTransactionController sale
    property bool showAutoAddToCart: true
    // The item search fills the panel unless a screen sets it apart from the edges and gives it a height of its own.
    property real itemSearchSideMargin: 0
    property real itemSearchVerticalMargin: 0
    property real itemSearchHeight: height - 2 * itemSearchVerticalMargin
    readonly property int content: sale.sidePanel.content
    readonly property POSItemListWidget itemList: items.list

    // Gives the keyboard to what is shown. The line editor and the payment panel choose their own field.
    function takeFocus() {
        if (items.visible && itemList.enabled)
            itemList.focusSearch();
        else if (details.visible)
            details.forceActiveFocus();
        else if (offers.visible)
            offers.forceActiveFocus();
    }

    POSLandscapeItemListWidget {
        id: items

        objectName: "itemSearchPanel"
        x: root.itemSearchSideMargin
        y: root.itemSearchVerticalMargin
        width: root.width - 2 * root.itemSearchSideMargin
        height: root.itemSearchHeight
        visible: root.content === SaleSidePanel.Items
        sale: root.sale
        list.showAutoAddToCart: root.showAutoAddToCart
    }

    // The panels that are hidden at first are each built on their own between frames, while the page is built, so
    // that none of the window's turns has to build all of them.
    // qmllint disable unqualified
    Loader {
        id: details

        anchors.fill: parent
        visible: root.content === SaleSidePanel.ItemDetails

        sourceComponent: ItemDetailsWidget {
            focus: true
            controller: root.sale.itemList.details
        }
    }

    Loader {
        anchors.fill: parent
        anchors.margins: 8
        visible: root.content === SaleSidePanel.LineEditor

        sourceComponent: LandscapeCartLineDetailsWidget {
            controller: root.sale.cart.editor
        }
    }

    Loader {
        anchors.fill: parent
        visible: root.content === SaleSidePanel.Checkout

        sourceComponent: LandscapeCheckoutWidget {
            sale: root.sale
        }
    }

    Loader {
        id: offers

        anchors.fill: parent
        anchors.margins: 8
        visible: root.content === SaleSidePanel.Offers

        sourceComponent: Surface {
            radius: 10

            OffersListWidget {
                anchors.fill: parent
                anchors.margins: 12
                focus: true
                controller: root.sale.offers
                onClosed: root.sale.closeOffersPanel()
            }
        }
    }
    // qmllint enable unqualified
}
