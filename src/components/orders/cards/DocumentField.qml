import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// One cell of a DocumentCard: a label over its value. A child stands in the value's place.
ColumnLayout {
    id: root

    property string label
    property string value

    spacing: 3
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop

    AppText {
        Layout.fillWidth: true
        text: root.label
        size: 11
        color: Theme.darkGrey
        wrapMode: Text.NoWrap
        maximumLineCount: 1
    }

    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.value
        size: 12
        bold: true
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
}
