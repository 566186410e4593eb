pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers
import DodoRAV.Components.Stock

// The form that records a lost sale.
AdaptiveDialog {
    id: root

    required property LossOfSaleCubit controller
    readonly property bool showsForm: !controller.isLoading && controller.reasonsError === ""

    padding: 12
    hasCloseButton: false
    sheetHeight: 0.8 * height
    Accessible.name: controller.title

    RowLayout {
        Layout.topMargin: -12
        Layout.fillHeight: false

        AppText {
            Layout.fillWidth: true
            text: root.controller.title
            size: 16
            bold: true
            color: Theme.primary
        }

        IconButton {
            objectName: "cancel"
            enabled: !root.controller.isSubmitting
            text: Strings.valueOf("cancel")
            iconName: "close"
            onClicked: root.goBack()
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !root.showsForm

        CustomLoadingIndicator {
            anchors.centerIn: parent
            visible: root.controller.isLoading
        }

        POSErrorWidget {
            anchors.fill: parent
            visible: text !== ""
            text: root.controller.reasonsError
        }
    }

    ScrollColumn {
        objectName: "lossForm"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        visible: root.showsForm
        enabled: !root.controller.isSubmitting
        Layout.leftMargin: -12
        Layout.rightMargin: -12
        horizontalPadding: 12
        verticalPadding: 3

        // The customer and the reason read as one block, the items as another.
        POSCustomerSelectorWidget {
            objectName: "lossCustomer"
            Layout.fillWidth: true
            name: root.controller.customerName
            canSelect: true
            canClear: true
            onSelectClicked: root.controller.chooseCustomer()
            onClearClicked: root.controller.clearCustomer()
        }

        LossOfSalesReasonsWidget {
            controller: root.controller
        }

        LossItemSearchField {
            Layout.topMargin: 12
            search: root.controller.itemSearch
        }

        AppText {
            objectName: "lossHint"
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: cards.count === 0
            text: Strings.valueOf("loss_select_items_hint")
            color: Theme.darkGrey
        }

        // A card leaves 20 for each gap of its row, though the flow sets the cards 12 apart.
        Flow {
            id: flow

            readonly property int columns: width >= 560 && cards.count > 1 ? 4 : 1

            objectName: "lossLines"
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: cards.count > 0
            spacing: 12

            Repeater {
                id: cards

                model: root.controller.lines

                LossOfSaleLineCard {
                    width: (flow.width - (flow.columns - 1) * 20) / flow.columns
                    controller: root.controller
                }
            }
        }

        CustomTextAreaWidget {
            objectName: "description"
            Layout.topMargin: 12
            placeholderText: Strings.valueOf("description")
            maxLength: 2500
            maxLines: 10
            text: root.controller.description
            onEdited: text => root.controller.setDescription(text)
        }

        AppText {
            objectName: "submitError"
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: text !== ""
            text: root.controller.submitError
            color: Theme.red
        }
    }

    ColumnLayout {
        Layout.fillHeight: false
        visible: root.showsForm
        spacing: 12

        Divider {}

        RowLayout {
            AppText {
                Layout.fillWidth: true
                text: Strings.valueOf("loss_total_amount")
                bold: true
                color: Theme.primary
            }

            AppText {
                objectName: "lossTotal"
                text: root.controller.totalAmount
                bold: true
                color: Theme.primary
            }
        }

        AppRoundedLoadingButton {
            objectName: "submit"
            controller: root.controller.submitButton
            text: Strings.valueOf("submit")
            upperCase: true
            available: root.controller.canSubmit
        }
    }
}
