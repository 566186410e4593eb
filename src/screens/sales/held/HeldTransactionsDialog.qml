pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The sales that are parked on this device. A tap on one resumes it.
LandscapePopup {
    id: root

    required property HeldTransactionsDialogController controller
    readonly property HeldTransactionCubit held: controller.held

    title: Strings.valueOf("all_held_transactions")
    Keys.onDownPressed: list.takeFocus()

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        CustomLoadingIndicator {
            anchors.centerIn: parent
            visible: root.held.isLoading
        }

        EmptyView {
            anchors.fill: parent
            visible: !root.held.isLoading && !list.visible
            text: root.held.errorText || Strings.valueOf("no_held_transactions")
            picture: root.held.errorText ? "warning_image" : "no_items_image"
        }

        AppListView {
            id: list

            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            visible: !root.held.isLoading && root.held.errorText === "" && count > 0
            spacing: 8
            model: root.held.heldTransactions

            delegate: Pressable {
                id: card

                required property int index
                required property string label
                required property bool isSelected

                objectName: "heldSale"
                width: list.width
                padding: 16
                radius: 10
                text: label
                onClicked: root.controller.choose(index)

                background: Rectangle {
                    radius: card.radius
                    color: card.isSelected ? Theme.primary : Theme.pageGrey
                }

                contentItem: AppText {
                    text: card.label
                    bold: true
                    color: card.isSelected ? Theme.white : Theme.darkText
                    Accessible.ignored: true
                }
            }
        }
    }
}
