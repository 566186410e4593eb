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
        id: cell

        // What the cell reads; a heading shows it upper-cased.
        property string value
        // Two lines do not take the text even at the smallest size, or one of its words is wider than a line.
        readonly property bool overflows: smallest.lineCount > 2
                                          || smallest.contentWidth > width - leftPadding - rightPadding

        height: root.height
        // The headings' upper-cased words need nearly all of the narrow columns' width.
        leftPadding: root.isHeading ? 1 : 3
        rightPadding: leftPadding
        // Room for two lines at most. Their spacing stays the same as the text shrinks, so that it shrinks until two
        // of them hold it; a count of lines would cut it off instead.
        topPadding: Math.max(3, (height - 2 * lineHeight) / 2)
        bottomPadding: topPadding
        size: root.isLandscape && !root.isHeading ? 12 : 10
        bold: root.isHeading
        color: root.isHeading ? Theme.grey : Theme.darkText
        // Shrinking alone would let such a text spill into the borders and the next row, so it is drawn at the
        // smallest size and cut short within two lines.
        wrapMode: overflows ? Text.Wrap : Text.WordWrap
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.ceil(1.25 * size)
        fontSizeMode: overflows ? Text.FixedSize : Text.Fit
        font.pixelSize: overflows ? minimumPixelSize : size
        maximumLineCount: overflows ? 2 : undefined
        minimumPixelSize: 7
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.isHeading ? value.toUpperCase() : value
        Accessible.name: value

        // The text laid out at the smallest size, to tell whether shrinking is enough.
        Text {
            id: smallest

            visible: false
            width: cell.width
            leftPadding: cell.leftPadding
            rightPadding: cell.rightPadding
            text: cell.text
            textFormat: cell.textFormat
            wrapMode: Text.WordWrap
            lineHeightMode: cell.lineHeightMode
            lineHeight: cell.lineHeight
            font.family: cell.font.family
            font.weight: cell.font.weight
            font.pixelSize: cell.minimumPixelSize
        }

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
