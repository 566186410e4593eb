import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

AppDirectionalScaffold {
    id: root

    required property var controller

    backgroundColor: Theme.pageGrey

    CartLineSheetOpener {
        controller: root.controller.editor
        enabled: !root.isLandscape
    }

    LandscapeCartLineDetailsWidget {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 12
        width: 0.4 * root.width
        visible: root.isLandscape && controller.hasLine
        controller: root.controller.editor
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.leftMargin: root.isLandscape ? 0.4 * root.width + 12 : 0
        padding: 12
        spacing: 12

        CartWidget {
            controller: root.controller.table
        }

        OfferSummaryTextWidget {
            availableOffersCount: 3
            appliedOffersCount: 1
        }

        CouponWidget {
            controller: root.controller.coupon
        }

        PricingSummaryTable {
            controller: root.controller.summary
            isCollapsible: true
        }
    }
}
