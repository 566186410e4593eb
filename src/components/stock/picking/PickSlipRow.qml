pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit

// The four equal columns of the pick slip.
Row {
    id: root

    property var cells: []

    Repeater {
        model: root.cells

        CustomTableTextWidget {
            required property string modelData

            anchors.verticalCenter: parent?.verticalCenter
            width: root.width / 4
            text: modelData
            size: 13
            bold: true
            color: Theme.darkText
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 3
        }
    }
}
