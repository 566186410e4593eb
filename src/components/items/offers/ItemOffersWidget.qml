import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

AdaptiveDialog {
    id: root

    required property ItemsOffersCubit controller

    title: isLandscape ? Strings.valueOf("offer_per_item") : ""
    sheetHeight: Math.min(naturalHeight, 0.8 * height)
    listScrolls: true
    padding: 16

    PagedListView {
        id: offers

        objectName: "itemOffers"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: offers.naturalHeight
        spacing: 8
        paging: root.controller.offers
        emptyText: Strings.valueOf("no_offers_available")

        delegate: OfferItemWidget {
            interactive: false
        }
    }
}
