pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A name and four quantities. With `shortages` each quantity is coloured by its sign.
RowLayout {
    id: root

    property string name
    property var quantities: []
    property var shortages: null

    spacing: 0

    AppText {
        Layout.preferredWidth: root.width / 3
        padding: 6
        text: root.name
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
    }

    Repeater {
        model: root.quantities

        AppText {
            required property int index
            required property string modelData
            readonly property bool isShort: root.shortages?.[index] ?? false

            objectName: "quantity"
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            padding: 4
            // The mark keeps a minus sign on the left in Arabic.
            text: "\u200E" + modelData
            size: isShort ? 16 : 14
            bold: root.shortages !== null
            color: root.shortages === null ? Theme.darkText : isShort ? Theme.red : Theme.green
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignHCenter

            Rectangle {
                anchors.left: parent.left
                width: 2
                height: parent.height
                color: Theme.lightGrey
            }
        }
    }
}
