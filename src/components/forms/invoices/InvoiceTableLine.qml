import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The six columns of the invoices table, for its heading or for one invoice.
RowLayout {
    id: root

    property alias leading: firstCell.data
    property alias trailing: lastCell.data
    property string invoice
    property string outstanding
    property string allocated
    property string dueDate
    property bool isHeading: false
    // In a narrow table the columns are as slim as they can be read.
    property bool isWide: true

    spacing: 0

    component Cell: AppText {
        property bool isHeading: false

        Layout.fillHeight: true
        padding: 3
        size: 12
        bold: isHeading
        color: isHeading ? Theme.darkGrey : Theme.darkText
        maximumLineCount: 2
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

        Layout.preferredWidth: root.isWide ? 45 : 30
    }

    Cell {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: root.invoice
        isHeading: root.isHeading
    }

    Cell {
        Layout.preferredWidth: root.isWide ? 90 : 66
        text: root.outstanding
        isHeading: root.isHeading
    }

    Cell {
        Layout.preferredWidth: root.isWide ? 80 : 56
        text: root.allocated
        isHeading: root.isHeading
    }

    Cell {
        Layout.preferredWidth: root.isWide ? 135 : 62
        text: root.dueDate
        isHeading: root.isHeading
    }

    Item {
        id: lastCell

        Layout.preferredWidth: root.isWide ? 45 : 35
        Layout.fillHeight: true
    }
}
