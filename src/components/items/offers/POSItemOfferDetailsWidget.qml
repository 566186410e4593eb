import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Items

// The offers of one cart line.
AdaptiveDialog {
    id: root

    required property LineOffers controller

    title: Strings.valueOf("offer_per_item")
    sheetHeight: 0.6 * height
    padding: 16

    OfferListViewWidget {
        model: root.controller.offers

        delegate: OfferItemWidget {
            interactive: false
        }
    }
}
