pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

// The offers of the sale, to tick and apply.
ColumnLayout {
    id: root

    required property SaleOffersController controller
    property bool hasCloseButton: true

    signal closed
    signal applied

    spacing: 12

    RowLayout {
        AppText {
            Layout.fillWidth: true
            text: Strings.valueOf("available_offers")
            size: 16
            bold: true
            color: Theme.primary
        }

        IconButton {
            objectName: "closeOffers"
            visible: root.hasCloseButton
            text: Strings.valueOf("close")
            iconName: "close"
            onClicked: root.closed()
        }
    }

    OfferListViewWidget {
        model: root.controller.offers

        delegate: OfferItemWidget {
            onClicked: root.controller.toggle(index)
        }
    }

    AppText {
        objectName: "offerSummary"
        Layout.fillWidth: true
        visible: root.controller.availableCount > 0
        text: Strings.valueOfFormat("offer_summary_format", [root.controller.availableCount, root.controller.appliedCount])
        size: 12
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter
    }

    AppButton {
        objectName: "applyOffer"
        Layout.fillWidth: true
        visible: root.controller.availableCount > 0
        minimumWidth: 0
        text: Strings.valueOf("apply_offer")
        color: Theme.green
        onClicked: {
            root.controller.apply();
            root.applied();
        }
    }
}
