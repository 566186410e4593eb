import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// Empties the form for the next entry.
POSButtonWidget {
    required property POSPaymentEntryController controller

    objectName: "new"
    enabled: controller.canStartNew
    color: Theme.amber
    text: Strings.valueOf("new")
    onClicked: controller.clearSelections()
}
