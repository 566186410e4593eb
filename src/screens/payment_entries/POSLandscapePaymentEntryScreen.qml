import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Customers
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// The payment entry in two panels: the money, and the customer with the invoices.
Item {
    id: root

    required property POSPaymentEntryController controller
    readonly property PaymentEntryForm form: controller.form

    // Declared first, as the keyboard's way through the form starts with the customer.
    Rectangle {
        id: details

        anchors.right: parent.right
        width: 0.4 * root.width
        height: root.height
        color: Theme.lightGrey

        ScrollColumn {
            anchors.fill: parent
            anchors.bottomMargin: 70
            horizontalPadding: 20
            verticalPadding: 10
            spacing: 10
            enabled: !root.form.isLocked
            opacity: enabled ? 1 : 0.5

            PersonSelectorWidget {
                selector: root.form.customer
            }

            CustomerFirstDisabler {
                form: root.form

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 10

                    POSPaymentModeWidget {
                        form: root.form
                    }

                    POSInvoicesCardWidget {
                        form: root.form
                    }
                }
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: details.left
        height: root.height

        ScrollColumn {
            anchors.fill: parent
            anchors.bottomMargin: 70
            horizontalPadding: 20
            verticalPadding: 10
            spacing: 10
            enabled: !root.form.isLocked
            opacity: enabled ? 1 : 0.5

            AppToggleButton {
                objectName: "deposit"
                Layout.preferredWidth: 220
                Layout.fillWidth: false
                enabled: root.form.canDeposit
                opacity: root.form.canDeposit ? 1 : 0.5
                labelOn: Strings.valueOf("deposit_payment")
                value: root.form.isDepositMode
                onFlipped: value => root.form.setDepositMode(value)
            }

            POSDepositCardWidget {
                form: root.form
                columns: 2
            }

            POSPaymentCardWidget {
                form: root.form
                columns: 2
            }

            POSAllocatedAndUnallocatedCardWidget {
                form: root.form
                columns: 2
                unallocated: root.form.surplusText
            }
        }

        PaymentEntryActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            controller: root.controller
        }
    }

    NewPaymentEntryButton {
        anchors.horizontalCenter: details.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        controller: root.controller
    }
}
