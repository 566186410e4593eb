import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Customers
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// The payment entry as one column of cards above its two buttons.
ColumnLayout {
    id: root

    required property POSPaymentEntryController controller
    readonly property PaymentEntryForm form: controller.form

    spacing: 0

    RefreshableColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        focus: root.visible
        horizontalPadding: 20
        verticalPadding: 10
        isRefreshing: root.controller.isLoading && root.controller.hasForm
        onRefreshRequested: root.controller.getMasterData()

        ColumnLayout {
            visible: root.controller.hasForm
            enabled: !root.form.isLocked
            opacity: enabled ? 1 : 0.5
            spacing: 10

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

                    POSPaymentCardWidget {
                        form: root.form
                    }
                }
            }

            POSToggleWidget {
                objectName: "deposit"
                Layout.fillWidth: true
                visible: root.form.canDeposit
                label: Strings.valueOf("deposit_payment")
                value: root.form.isDepositMode
                onFlipped: value => {
                    root.form.setDepositMode(value);
                    root.form.untickInvoices();
                }
            }

            POSInvoicesCardWidget {
                visible: root.form.customer.hasPerson
                form: root.form
            }

            POSDepositCardWidget {
                visible: root.form.isDepositMode
                form: root.form
            }

            POSAllocatedAndUnallocatedCardWidget {
                visible: root.form.areInvoicesLoaded
                form: root.form
                unallocated: root.form.unallocatedText
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 64
        visible: root.controller.hasForm
        color: Theme.white

        Row {
            anchors.centerIn: parent
            spacing: root.width / 9

            PaymentEntryActionButton {
                controller: root.controller
            }

            NewPaymentEntryButton {
                controller: root.controller
            }
        }
    }
}
