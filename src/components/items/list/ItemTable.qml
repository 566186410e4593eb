pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Forms
import DodoRAV.Components.Items

// The results as rows whose columns are those of ItemTableHeader.
PagedListView {
    id: root

    required property ItemListController controller

    paging: controller.results

    delegate: Pressable {
        id: row

        required property int index
        required property string title
        required property real price
        required property string availability

        objectName: "itemRow"
        width: root.width
        height: 58
        text: title
        onClicked: root.controller.add(index)

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8

            ItemCell {
                text: row.title
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                CurrencyWidget {
                    anchors.centerIn: parent
                    amount: row.price
                    currencyId: root.controller.currencyId
                    currencyTitle: root.controller.currencyTitle
                    color: Theme.red
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Pill {
                    objectName: "availability"
                    anchors.centerIn: parent
                    visible: root.controller.servesSales
                    text: row.availability
                    textColor: Theme.green
                }
            }

            IconButton {
                objectName: "details"
                text: Strings.valueOf("item_details")
                iconName: "info"
                color: Theme.amber
                onClicked: root.controller.showDetails(row.index)
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Theme.lightGrey
        }
    }
}
