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

        anchors.fill: parent
        visible: root.content === SaleSidePanel.Items
        sale: root.sale
        list.showAutoAddToCart: root.showAutoAddToCart
    }

    ItemDetailsWidget {
        id: details

        anchors.fill: parent
        visible: root.content === SaleSidePanel.ItemDetails
        controller: root.sale.itemList.details
    }

    LandscapeCartLineDetailsWidget {
        anchors.fill: parent
        anchors.margins: 8
        visible: root.content === SaleSidePanel.LineEditor
        controller: root.sale.cart.editor
    }

    LandscapeCheckoutWidget {
        anchors.fill: parent
        visible: root.content === SaleSidePanel.Checkout
        sale: root.sale
    }

    Surface {
        anchors.fill: parent
        anchors.margins: 8
        visible: root.content === SaleSidePanel.Offers
        radius: 10

        OffersListWidget {
            id: offers

            anchors.fill: parent
            anchors.margins: 12
            controller: root.sale.offers
            onClosed: root.sale.closeOffersPanel()
        }
    }
}
