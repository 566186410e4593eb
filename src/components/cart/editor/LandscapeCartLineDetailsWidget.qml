import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The line editor as a panel beside the cart.
Surface {
    id: root

    required property CartLineDetailsController controller

    objectName: "lineEditor"
    enabled: controller.hasLine
    radius: 10

    Connections {
        target: root.controller

        function onEditingRequested() {
            if (root.visible)
                (tracking.missingField ?? quantity.field).forceActiveFocus(Qt.OtherFocusReason);
        }
    }

    CloseButton {
        id: closeButton

        objectName: "closeLineEditor"
        onClicked: root.controller.cancel()
    }

    ScrollColumn {
        anchors.top: closeButton.bottom
        anchors.bottom: buttons.top
        anchors.bottomMargin: 10
        width: parent.width
        horizontalPadding: 30
        spacing: 8

        LineNameRow {
            controller: root.controller
            interactive: true
            onClicked: root.controller.copy(value)
        }

        RowLayout {
            spacing: 16

            LineFact {
                objectName: "lineCode"
                label: Strings.valueOf("item_code")
                value: root.controller.facts.itemCode
                interactive: true
                onClicked: root.controller.copy(value)
            }

            LineFact {
                label: Strings.valueOf("item_group")
                value: root.controller.facts.itemGroup
            }
        }

        RowLayout {
            spacing: 16

            UomWidget {
                Layout.preferredWidth: 200
                controller: root.controller
                hasUnitsButton: true
            }

            LineFact {
                label: Strings.valueOf("available_qty")
                value: root.controller.facts.stock
            }
        }

        POSQuantityWidget {
            id: quantity

            entry: root.controller.quantity
        }

        LineDiscountInput {
            controller: root.controller
        }

        RowLayout {
            spacing: 16

            LineFact {
                label: Strings.valueOf("minimum_selling_rate")
                value: root.controller.facts.minimumSellingRate
            }

            POSRateInputWidget {
                Layout.preferredWidth: 200
                controller: root.controller
            }
        }

        LineFact {
            visible: value !== ""
            label: Strings.valueOf("returned_line_id")
            value: root.controller.facts.returnedLineId
        }

        LineTrackingFields {
            id: tracking

            entry: root.controller.tracking
        }
    }

    RowLayout {
        id: buttons

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        x: 30
        width: root.width - 60
        spacing: 30

        AppButton {
            objectName: "cancelLine"
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            text: Strings.valueOf("cancel")
            onClicked: root.controller.cancel()
        }

        LineSaveButton {
            Layout.preferredWidth: 100
            controller: root.controller
        }
    }
}
