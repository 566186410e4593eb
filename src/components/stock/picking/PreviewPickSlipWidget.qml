pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Cart
import DodoRAV.Components.Stock

// Every line of a cart with the location that it is picked from.
AdaptiveDialog {
    id: root

    required property PickSlipPreview controller
    readonly property bool hasLines: controller.lines.count > 0

    padding: 8
    spacing: 8
    sheetHeight: height / 2
    title: isSheet ? "" : Strings.valueOf("preview_pick_slip")
    Accessible.name: Strings.valueOf("preview_pick_slip")

    // Titled as the cart table's columns are, over the four equal columns of the lines.
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredWidth: 1
        Layout.preferredHeight: 38
        visible: root.hasLines
        spacing: 0

        Repeater {
            model: ["item_code", "item_name", "qty", "picking_location"]

            TableTitleWidget {
                required property string modelData

                objectName: "heading"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                text: Strings.valueOf(modelData)
            }
        }
    }

    AppListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.hasLines
        focus: true
        model: root.controller.lines

        delegate: Pressable {
            id: line

            required property int index
            required property var cells

            objectName: "pickSlipLine"
            width: list.width
            height: row.height
            text: cells.join(", ")
            onClicked: root.controller.tap(index)

            // Under the pointer, where the press still darkens it.
            Rectangle {
                anchors.fill: parent
                visible: line.hovered && !line.down
                color: Theme.lightGrey
            }

            // Between two lines only.
            Divider {
                objectName: "pickSlipDivider"
                width: line.width
                visible: line.index > 0
                indent: 15
            }

            PickSlipRow {
                id: row

                width: line.width
                inset: root.isLandscape ? 6 : 15
                cells: line.cells
            }
        }
    }

    POSButtonWidget {
        objectName: "printPickSlip"
        Layout.alignment: Qt.AlignHCenter
        visible: root.hasLines && root.controller.hasPrintButton
        enabled: root.controller.isPrintPickSlipEnabled
        isLoading: root.controller.isPickSlipLoading
        text: Strings.valueOf("print_pick_slip")
        onClicked: root.controller.printPickSlip()
    }

    EmptyView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !root.hasLines
        picture: "no_results_image"
        pictureWidth: 200
        pictureHeight: root.isLandscape ? 200 : 150
    }
}
