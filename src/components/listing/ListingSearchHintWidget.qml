import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A line under a search field that says what can be searched for.
RowLayout {
    property alias text: hint.text

    spacing: 8
    Layout.leftMargin: 30
    Layout.rightMargin: 50
    Layout.bottomMargin: 10

    Picture {
        Layout.alignment: Qt.AlignTop
        name: "lightbulb"
        size: 13
    }

    AppText {
        id: hint

        Layout.fillWidth: true
        size: 12
        color: Theme.grey
    }
}
