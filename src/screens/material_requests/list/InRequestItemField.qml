import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A label over its value, on a request's card.
ColumnLayout {
    id: root

    property string label
    property string value

    spacing: 4
    Layout.preferredWidth: 100

    AppText {
        Layout.fillWidth: true
        text: root.label
        size: 12
        color: Theme.hint
        maximumLineCount: 1
    }

    AppText {
        Layout.fillWidth: true
        text: root.value
        size: 13
        bold: true
        maximumLineCount: 1
    }
}
