import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A small label over its value on a SelectableCard. A child stands in the value's place.
ColumnLayout {
    id: root

    property string label
    property string value
    // How many lines the value may take before it is cut; 0 for as many as it needs.
    property int lineLimit: 0

    spacing: 2

    AppText {
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        text: root.label
        size: 11
        color: Theme.darkGrey
    }

    AppText {
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        Layout.maximumWidth: Math.max(100, (root.parent?.width ?? 0) - 10)
        visible: text !== ""
        text: root.value
        size: 13
        bold: true
        maximumLineCount: root.lineLimit > 0 ? root.lineLimit : 1000
    }
}
