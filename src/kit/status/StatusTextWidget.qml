import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A status in its colour, after a dot.
RowLayout {
    id: root

    property string text
    property color color: Theme.amber
    property int size: 12

    spacing: 6

    Rectangle {
        implicitWidth: 8
        implicitHeight: 8
        radius: 4
        color: root.color
    }

    AppText {
        Layout.fillWidth: true
        text: root.text
        size: root.size
        bold: true
        color: root.color
        maximumLineCount: 1
    }
}
