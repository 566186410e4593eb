import QtQuick
import DodoRAV.Components.Forms
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// Money received from a customer or paid to one, against unpaid invoices or as a deposit.
AppDirectionalScaffold {
    id: root

    required property POSPaymentEntryController controller
    readonly property int invoiceRowCount: isLandscape ? 4 : 5

    backgroundColor: Theme.pageGrey
    onInvoiceRowCountChanged: controller.form.invoices.showAtMost(invoiceRowCount)
    Component.onCompleted: controller.form.invoices.showAtMost(invoiceRowCount)

    appBar: CustomAppBar {
        title: Strings.valueOf("payment_entry")
        hasBackButton: false

        leading: IconButton {
            objectName: "drawer"
            enabled: !root.controller.isSubmitting
            text: Strings.valueOf("menu")
            iconName: "menu"
            onClicked: root.controller.openDrawer(!root.isLandscape)
        }

        CloseShiftButton {
            visible: root.isLandscape
            enabled: !root.controller.isSubmitting
            onClicked: root.controller.closeShift()
        }
    }

    POSPortraitPaymentEntryScreen {
        anchors.fill: parent
        visible: !root.isLandscape
        controller: root.controller
    }

    POSLandscapePaymentEntryScreen {
        anchors.fill: parent
        visible: root.isLandscape && root.controller.hasForm
        controller: root.controller
    }

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: root.controller.isLoading && !root.controller.hasForm
    }

    POSErrorWidget {
        anchors.centerIn: parent
        width: parent.width - 40
        visible: text !== ""
        text: root.controller.errorMessage
    }
}
