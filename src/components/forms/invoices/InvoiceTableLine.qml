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
        // What the cell reads; a heading shows it upper-cased.
        property string value

        height: root.height
        leftPadding: 3
        rightPadding: 3
        // Room for two lines at most. Their spacing stays the same as the text shrinks, so that it shrinks until two
        // of them hold it; a count of lines would cut it off instead.
        topPadding: Math.max(3, (height - 2 * lineHeight) / 2)
        bottomPadding: topPadding
        size: root.isLandscape && !root.isHeading ? 12 : 10
        bold: root.isHeading
        color: root.isHeading ? Theme.grey : Theme.darkText
        wrapMode: Text.WordWrap
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.ceil(1.25 * size)
        fontSizeMode: Text.Fit
        minimumPixelSize: 7
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.isHeading ? value.toUpperCase() : value
        Accessible.name: value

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
        objectName: "invoiceCell"
        width: root.width - firstCell.width - outstandingCell.width - allocatedCell.width - dueDateCell.width - lastCell.width
        value: root.invoice
    }

    Cell {
        id: outstandingCell

        objectName: "outstandingCell"
        width: root.isLandscape ? 78 : 60
        value: root.outstanding
    }

    Cell {
        id: allocatedCell

        objectName: "allocatedCell"
        width: root.isLandscape ? 75 : 50
        value: root.allocated
    }

    Cell {
        id: dueDateCell

        objectName: "dueDateCell"
        width: root.isLandscape ? 135 : 50
        value: root.dueDate
    }

    Item {
        id: lastCell

        width: root.isLandscape ? 45 : 35
        height: root.height
    }
}
