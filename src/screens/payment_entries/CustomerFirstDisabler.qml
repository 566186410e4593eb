import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// Dims its child until a customer is chosen, and says so when it is tapped.
WidgetDisabler {
    required property PaymentEntryForm form

    Layout.fillWidth: true
    disabled: !form.customer.hasPerson
    onDisabledTapped: form.askForCustomer()
}
