import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Kit

// One line in the landscape table.
Pressable {
    id: root

    required property CartController controller
    required property CartColumns columns
    required property int index
    required property string itemCode
    required property string title
    required property string discountPercent
    required property string quantity
    required property string otherUnit
    required property string pickingLocation
    required property real unitPrice
    required property real priceAfterDiscount
    required property real total
    required property bool isDiscounted
    required property bool isRepriced
    required property bool isOfferLine
    required property bool isQuantityLocked
    readonly property bool isEditable: !isOfferLine && !controller.readOnly

    objectName: "cartLine"
    text: title
    opacity: isOfferLine ? 0.5 : 1
    inkColor: isEditable ? Theme.grey : "transparent"
    focusRingColor: Theme.primary
    radius: 4
    Accessible.role: Accessible.ListItem
    onClicked: controller.tap(index)

    background: Rectangle {
        color: Qt.alpha(Theme.green, root.isRepriced ? 0.25 : 0)

        Behavior on color {
            ColorAnimation {
                duration: Theme.animation
            }
        }

        Divider {
            width: parent.width
            indent: 15
        }
    }

    Row {
        anchors.fill: parent
        enabled: root.isEditable

        IconButton {
            objectName: "swapLine"
            anchors.verticalCenter: parent.verticalCenter
            width: root.columns.swap
            visible: width > 0
            text: Strings.valueOf("replace_item")
            iconName: "swap_horiz"
            size: 20
            padding: 6
            color: Theme.primary
            onClicked: root.controller.swap(root.index)
        }

        CartLineWidget {
            objectName: "number"
            width: root.columns.number
            height: root.height
            text: root.index + 1
            bold: true
        }

        Item {
            id: item

            // The code and the name stand together in the middle of the row, the name in what the code leaves it.
            readonly property real inset: 4

            width: root.columns.item
            height: root.height

            CartLineWidget {
                id: code

                objectName: "itemCode"
                y: Math.max(item.inset, (item.height - height - name.contentHeight) / 2)
                width: parent.width
                text: root.itemCode
                bold: true
                maximumLineCount: 3
            }

            CartLineWidget {
                id: name

                objectName: "title"
                y: code.y + code.height
                width: parent.width
                height: Math.max(0, item.height - code.height - 2 * item.inset)
                text: root.title
                color: Theme.darkGrey
                maximumLineCount: 3
                verticalAlignment: Text.AlignTop
            }
        }

        CartLineWidget {
            objectName: "discount"
            width: root.columns.discount
            height: root.height
            text: root.discountPercent
        }

        Item {
            width: root.columns.quantity
            height: root.height

            QuantityStepButton {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                isGrey: root.isQuantityLocked || !root.controller.canStep
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.decrement(root.index)
            }

            CartQuantityCell {
                anchors.centerIn: parent
                width: parent.width - 60
                quantity: root.quantity
                unit: root.otherUnit
            }

            QuantityStepButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                isPlus: true
                isGrey: root.isQuantityLocked || !root.controller.canStep
                focusPolicy: Qt.NoFocus
                onClicked: root.controller.increment(root.index)
            }
        }

        Pressable {
            objectName: "pickingLocation"
            width: root.columns.location
            height: root.height
            visible: width > 0
            enabled: root.controller.canPickLocation
            text: root.pickingLocation
            radius: 4
            onClicked: root.controller.pickLocation(root.index)

            CartLineWidget {
                objectName: "location"
                anchors.fill: parent
                anchors.margins: 3
                text: root.pickingLocation
                maximumLineCount: 3
                font.underline: root.controller.canPickLocation
            }
        }

        CartAmountCell {
            objectName: "unitPrice"
            width: root.columns.price
            height: root.height
            controller: root.controller
            amount: root.unitPrice
            isStruck: root.isDiscounted
        }

        CartAmountCell {
            objectName: "priceAfterDiscount"
            width: root.columns.price
            height: root.height
            controller: root.controller
            amount: root.priceAfterDiscount
            bold: false
        }

        CartAmountCell {
            objectName: "lineTotal"
            width: root.columns.price
            height: root.height
            controller: root.controller
            amount: root.total
        }

        IconButton {
            objectName: "lineOffers"
            anchors.verticalCenter: parent.verticalCenter
            width: root.columns.offers
            visible: width > 0
            text: Strings.valueOf("line_offers")
            iconName: "local_offer"
            padding: 5
            color: Theme.primary
            onClicked: root.controller.showOffers(root.index)
        }

        CartDeleteButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.controller.canRemove
            onClicked: root.controller.remove(root.index)
        }
    }
}
