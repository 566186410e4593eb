pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit

// The six columns of the invoices table, for its heading or for one invoice.
Row {
    id: root

    property alias leading: firstCell.data
    property alias trailing: lastCell.data
    property string invoice
    property string outstanding
    property string allocated
    property string dueDate
    property bool isHeading: false
    // The columns follow the window's layout.
    readonly property bool isLandscape: Window.width > Window.height

    component Cell: AppText {
        height: root.height
        padding: 3
        size: root.isLandscape ? 12 : 10
        bold: root.isHeading
        color: root.isHeading ? Theme.darkGrey : Theme.darkText
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 7
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.lightGrey
        }
    }

    Cell {
        id: firstCell

        width: root.isLandscape ? 45 : 30
    }

    Cell {
        width: root.width - firstCell.width - outstandingCell.width - allocatedCell.width - dueDateCell.width - lastCell.width
        text: root.invoice
    }

    Cell {
        id: outstandingCell

        width: root.isLandscape ? 78 : 60
        text: root.outstanding
    }

    Cell {
        id: allocatedCell

        width: root.isLandscape ? 75 : 50
        text: root.allocated
    }

    Cell {
        id: dueDateCell

        width: root.isLandscape ? 135 : 50
        text: root.dueDate
    }

    Item {
        id: lastCell

        width: root.isLandscape ? 45 : 35
        height: root.height
    }
}
