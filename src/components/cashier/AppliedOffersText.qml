import QtQuick
import DodoRAV.Components.Cashier
import DodoRAV.Kit

// How many offers the loaded order has. A cashier sees it in the place of the offer summary.
AppText {
    required property CashierCubit cashier

    objectName: "appliedOffers"
    text: cashier.appliedOffersText
    size: 12
    color: Theme.primary
    horizontalAlignment: Text.AlignHCenter
}
