import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The dialog for the discount of the whole sale.
AdaptiveDialog {
    id: root

    required property POSDiscountDetailsController controller

    title: Strings.valueOf("discount")
    padding: 30
    spacing: 20
    dialogWidth: 480
    dialogHeight: naturalHeight

    POSDiscountInputWidget {
        entry: root.controller.entry
        currencyId: root.controller.currencyId
        currencyTitle: root.controller.currencyTitle
        focusesPercent: true
    }

    AppButton {
        objectName: "saveDiscount"
        Layout.fillWidth: true
        minimumWidth: 0
        enabled: root.controller.canSave
        text: Strings.valueOf("save")
        color: Theme.primary
        onClicked: root.controller.save()
    }

    ShortcutScope {
        target: root

        KeyShortcut {
            key: Qt.Key_S
            control: true
            onActivated: root.controller.save()
        }
    }
}
