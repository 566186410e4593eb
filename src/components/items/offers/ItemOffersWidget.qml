import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

AdaptiveDialog {
    id: root

    required property ItemsOffersCubit controller

    title: isLandscape ? Strings.valueOf("offer_per_item") : ""
    sheetHeight: 0.8 * height
    padding: 16

    PagedListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 8
        paging: root.controller.offers
        emptyText: Strings.valueOf("no_offers_available")

        delegate: OfferItemWidget {
            interactive: false
        }
    }
}
