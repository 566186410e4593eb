pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

// A row of bordered cells. A text that is cut shows whole in a tool tip.
Row {
    id: root

    required property var cells
    property real cellWidth
    property bool isHeading: false

    Repeater {
        model: root.cells

        Rectangle {
            id: cell

            required property string modelData

            width: root.cellWidth
            height: 36
            color: root.isHeading ? Theme.pageGrey : Theme.white
            border.color: Theme.lightGrey
            ToolTip.text: modelData
            ToolTip.visible: hover.hovered && label.truncated

            HoverHandler {
                id: hover
            }

            CustomTableTextWidget {
                id: label

                anchors.fill: parent
                text: cell.modelData
                size: 12
                bold: root.isHeading
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
        }
    }
}
