pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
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

    PickSlipRow {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        visible: root.hasLines
        color: Theme.grey
        cells: [Strings.valueOf("item_code"), Strings.valueOf("item_name"), Strings.valueOf("qty"), Strings.valueOf("picking_location")]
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
            height: row.height + 20
            text: cells.join(", ")
            onClicked: root.controller.tap(index)

            Divider {
                width: line.width
                indent: 15
            }

            PickSlipRow {
                id: row

                y: 10
                width: line.width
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
    }
}
