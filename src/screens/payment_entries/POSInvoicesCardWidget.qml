import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// The customer's unpaid invoices, or what stands in their place until they are listed.
POSCardWidget {
    id: root

    required property PaymentEntryForm form

    title: Strings.valueOf("unpaid_invoices")
    enabled: !form.isDepositMode
    opacity: form.isDepositMode ? 0.5 : 1

    POSInvoicesTableWidget {
        visible: root.form.areInvoicesLoaded
        table: root.form.invoices
    }

    Picture {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.form.customer.hasPerson
        name: "no_items_image"
        size: 200
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: Window.width > Window.height ? 330 : 80
        visible: root.form.isLoadingInvoices

        CustomLoadingIndicator {
            anchors.centerIn: parent
        }
    }

    DefaultErrorWidget {
        visible: text !== ""
        text: root.form.invoicesError
        onRetryClicked: root.form.getUnpaidInvoices()
    }
}
