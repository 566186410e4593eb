import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A label above a white box that grows from four lines of text to ten. Its owner keeps the text.
ColumnLayout {
    id: root

    property string label
    property alias text: area.text
    property alias placeholderText: area.placeholderText

    signal edited(string text)

    spacing: 10

    AppText {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        text: root.label
        size: 12
        bold: true
    }

    Rectangle {
        readonly property real lineHeight: 18

        Layout.fillWidth: true
        implicitHeight: Math.max(4 * lineHeight, Math.min(area.editor.contentHeight, 10 * lineHeight)) + 24
        radius: 10
        color: Theme.white

        ScrollingTextArea {
            id: area

            anchors.fill: parent
            anchors.margins: 8
            bold: true
            editor.font.pixelSize: 12
            onEdited: text => root.edited(text)
        }
    }
}
