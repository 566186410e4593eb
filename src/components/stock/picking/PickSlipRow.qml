pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Components.Cart

// The four equal columns of a line of the pick slip, as cells of the cart table: the code, the name and the location in
// at most three lines, the quantity in one.
Row {
    id: root

    property var cells: []
    // Above and below each cell's text, as in the cart table.
    property real inset: 6

    Repeater {
        model: root.cells

        CartLineWidget {
            required property int index
            required property string modelData

            objectName: "pickSlipCell"
            anchors.verticalCenter: parent?.verticalCenter
            width: root.width / 4
            topPadding: root.inset
            bottomPadding: root.inset
            text: modelData
            maximumLineCount: index == 2 ? 1 : 3
        }
    }
}
