pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Forms
import DodoRAV.Screens.Shifts

// The shift's dates, what was counted of each payment method, and the totals.
AppDirectionalScaffold {
    id: root

    required property POSCloseShiftController controller

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: Strings.valueOf("closing_shift")
    }
    bottomBar: ShiftButton {
        objectName: "closeShift"
        Layout.margins: 16
        visible: root.controller.hasShift
        controller: root.controller.closeButton
        text: Strings.valueOf("close_shift")
    }

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: root.controller.isLoading
    }

    POSErrorWidget {
        anchors.centerIn: parent
        width: parent.width
        visible: text !== ""
        text: root.controller.error
    }

    ScrollColumn {
        anchors.fill: parent
        visible: root.controller.showsFigures
        focus: true
        padding: 16
        spacing: 12

        POSCardWidget {
            hasWideMargins: true
            verticalPadding: 6
            spacing: 0

            RowLayout {
                FormRow {
                    text: Strings.valueOf("open_shift_date")
                    value: root.controller.openDate
                    interactive: false
                }

                FormRow {
                    text: Strings.valueOf("close_shift_date")
                    value: root.controller.closeDate
                    interactive: false
                }
            }

            FormRow {
                objectName: "shiftId"
                text: Strings.valueOf("shift_id")
                value: root.controller.shiftId
                iconName: "content_copy"
                hasDivider: false
                onClicked: root.controller.copyShiftId()
            }
        }

        POSCardWidget {
            hasWideMargins: true
            verticalPadding: 6
            spacing: 0

            Repeater {
                id: methods

                model: root.controller.methods

                ClosingShiftListTileWidget {
                    required property int index
                    required title
                    required amount
                    required isMandatory

                    objectName: "method"
                    currencyId: root.controller.currencyId
                    currencyTitle: root.controller.currencyTitle
                    hasDivider: index < methods.count - 1
                    interactive: root.controller.canCount
                    onClicked: root.controller.countMethod(index)
                }
            }
        }

        POSCardWidget {
            hasWideMargins: true
            spacing: 4

            POSReadOnlyAmountWidget {
                objectName: "grandTotal"
                label: Strings.valueOf("grand_total")
                text: root.controller.grandTotal
                currencyId: root.controller.currencyId
                currencyTitle: root.controller.currencyTitle
            }

            POSReadOnlyAmountWidget {
                objectName: "expectedGrandTotal"
                label: Strings.valueOf("expected_grand_total")
                text: root.controller.expectedGrandTotal
                currencyId: root.controller.currencyId
                currencyTitle: root.controller.currencyTitle
            }

            POSReadOnlyAmountWidget {
                objectName: "totalSoldItems"
                label: Strings.valueOf("total_sold_items")
                text: root.controller.totalSoldItems
            }
        }
    }
}
