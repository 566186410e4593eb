import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Stock

// One item of a lost sale, with its quantity buttons.
Rectangle {
    id: root

    required property LossOfSaleCubit controller
    required property int index
    required property string itemId
    required property string title
    required property string imageUrl
    required property string price
    required property string quantity
    required property bool canDecreaseQuantity
    required property string total

    objectName: "lossLine"
    implicitHeight: column.implicitHeight + 16
    radius: 12
    color: Theme.pageGrey

    ColumnLayout {
        id: column

        x: 4
        y: 8
        width: root.width - 8
        spacing: 2

        ItemImageWidget {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: (Window.width > Window.height ? 0.04 : 0.08) * Window.width
            Layout.preferredHeight: 0.08 * Window.height
            pictures: root.controller.pictures
            imageUrl: root.imageUrl
            itemId: root.itemId
        }

        AppText {
            id: titleText

            objectName: "title"
            Layout.fillWidth: true
            // A line that does not fit is cut, and a line of Arabic, drawn in the fallback font, stands taller than one
            // of English: the box holds two of the taller, so that the cards of a row are as high whatever their
            // names. A text lays its lines out a whole pixel high.
            Layout.preferredHeight: Math.max(32, 0.04 * Window.height, 2 * Math.ceil(titleMetrics.height))
            text: root.title
            size: 12
            bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 2

            TextMetrics {
                id: titleMetrics

                font: titleText.font
                text: "Ag\u0623\u062c"

            }
        }

        AppText {
            objectName: "price"
            Layout.fillWidth: true
            text: root.price
            size: 11
            color: Theme.darkGrey
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 2

            IconButton {
                objectName: "minus"
                enabled: root.canDecreaseQuantity
                text: Strings.valueOf("loss_decrease_quantity")
                iconName: "remove"
                size: 18
                padding: 6
                onClicked: root.controller.decreaseQuantity(root.index)
            }

            AppText {
                text: root.quantity
                size: 12
            }

            IconButton {
                objectName: "plus"
                text: Strings.valueOf("loss_increase_quantity")
                iconName: "add"
                size: 18
                padding: 6
                onClicked: root.controller.increaseQuantity(root.index)
            }
        }

        AppText {
            objectName: "total"
            Layout.fillWidth: true
            text: root.total
            bold: true
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
        }
    }

    IconButton {
        objectName: "remove"
        anchors.right: parent.right
        text: Strings.valueOf("remove_item")
        iconName: "close"
        size: 16
        color: Theme.darkGrey
        onClicked: root.controller.removeItem(root.index)
    }
}
