import QtQuick
import DodoRAV.Kit

// A short bold text on a pale patch of its own colour.
Rectangle {
    id: root

    property alias text: label.text
    property color textColor

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Qt.alpha(textColor, 0.12)

    AppText {
        id: label

        anchors.centerIn: parent
        size: 11
        bold: true
        color: root.textColor
    }
}
