import QtQuick
import DodoRAV.Components.Cart

// The widths of the landscape table's columns, which its header and its rows share. A column that is off has none.
QtObject {
    required property CartController controller
    required property real width

    readonly property real swap: controller.canSwap ? 32 : 0
    readonly property real number: 28
    readonly property real item: 4.5 * share
    readonly property real discount: controller.showDiscount ? 2.2 * share : 0
    readonly property real quantity: 104
    readonly property real location: controller.showPickingLocation ? 3 * share : 0
    readonly property real price: controller.showPrices ? 3 * share : 0
    readonly property real offers: controller.canShowOffers ? 34 : 0
    readonly property real remove: controller.canRemove ? 38 : 0

    readonly property real shareCount: 4.5 + (controller.showDiscount ? 2.2 : 0) + (controller.showPickingLocation ? 3 : 0) + (controller.showPrices ? 9 : 0)
    readonly property real share: Math.max(0, width - swap - number - quantity - offers - remove) / shareCount
}
