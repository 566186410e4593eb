pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The portrait table: the first lines, and a link that shows the rest.
Column {
    id: root

    required property CartController controller
    readonly property real rowHeight: 60
    // Fixed widths; the delete column takes what is left.
    readonly property real nameWidth: controller.showDiscount ? 80 : 100
    readonly property real discountWidth: controller.showDiscount ? 60 : 0
    readonly property real quantityWidth: controller.showDiscount ? 40 : 60
    readonly property real priceWidth: controller.showDiscount ? 60 : 80
    readonly property real removeWidth: controller.canRemove ? Math.max(0, width - nameWidth - discountWidth - quantityWidth - priceWidth) : 0
    // Where the inner lines between the columns stand, from the start edge.
    readonly property var columnEdges: {
        const widths = [nameWidth, discountWidth, quantityWidth, priceWidth, removeWidth].filter(width => width > 0);
        let edge = 0;
        return widths.slice(0, -1).map(width => edge += width);
    }
    readonly property alias list: list

    component ColumnLines: Item {
        id: lines

        anchors.fill: parent

        Repeater {
            model: root.columnEdges

            Rectangle {
                required property real modelData

                x: root.LayoutMirroring.enabled ? root.width - modelData - width : modelData
                width: 1
                height: lines.height
                color: Theme.pageGrey
            }
        }
    }

    Item {
        width: root.width
        height: 34

        ColumnLines {}

        Row {
            anchors.fill: parent

            Repeater {
                model: [["item_name", root.nameWidth], ["disc", root.discountWidth], ["qty", root.quantityWidth], ["unit_price", root.priceWidth]]

                TableTitleWidget {
                    required property var modelData

                    objectName: "heading"
                    width: modelData[1]
                    height: 34
                    visible: width > 0
                    text: Strings.valueOf(modelData[0])
                }
            }
        }
    }

    AppListView {
        id: list

        width: root.width
        height: root.rowHeight * root.controller.portraitRowCount
        model: root.visible ? root.controller.lines : null
        interactive: false
        cacheBuffer: 0
        ScrollBar.vertical: null

        delegate: Pressable {
            id: row

            required property int index
            required property string title
            required property string discountPercent
            required property string quantity
            required property string otherUnit
            required property string netRate
            required property bool isOfferLine

            objectName: "cartLine"
            width: list.width
            height: root.rowHeight
            visible: index < root.controller.portraitRowCount
            enabled: !isOfferLine && !root.controller.readOnly
            opacity: isOfferLine ? 0.5 : 1
            text: title
            focusRingColor: Theme.primary
            Accessible.role: Accessible.ListItem
            onClicked: root.controller.tap(index)

            Divider {
                width: parent.width
                color: Theme.pageGrey
            }

            ColumnLines {}

            Row {
                anchors.fill: parent

                CartLineWidget {
                    objectName: "title"
                    width: root.nameWidth
                    height: row.height
                    padding: 4
                    text: row.title
                    maximumLineCount: 3
                }

                CartLineWidget {
                    objectName: "discount"
                    width: root.discountWidth
                    height: row.height
                    text: row.discountPercent
                }

                CartQuantityCell {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.quantityWidth
                    quantity: row.quantity
                    unit: row.otherUnit
                }

                CartLineWidget {
                    objectName: "unitPrice"
                    width: root.priceWidth
                    height: row.height
                    text: row.netRate
                }

                Item {
                    width: root.removeWidth
                    height: row.height
                    visible: root.controller.canRemove

                    CartDeleteButton {
                        anchors.centerIn: parent
                        focusPolicy: Qt.TabFocus
                        onClicked: root.controller.remove(row.index)
                    }
                }
            }
        }
    }

    FlatButton {
        objectName: "expandCart"
        anchors.right: parent.right
        visible: root.controller.isExpandable
        text: root.controller.isExpanded ? Strings.valueOf("collapse") : Strings.valueOf("expand")
        trailingIconName: root.controller.isExpanded ? "expand_less" : "expand_more"
        onClicked: root.controller.toggleExpanded()
    }
}
