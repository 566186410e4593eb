import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The line under a field: its error, and a counter when its length is limited.
RowLayout {
    id: root

    property string errorText
    property int length: 0
    property int maxLength: 0

    AppText {
        Layout.fillWidth: true
        text: root.errorText
        size: 12
        color: Theme.red
    }

    AppText {
        visible: root.maxLength > 0
        text: root.length + "/" + root.maxLength
    }
}
