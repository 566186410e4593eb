import QtQuick
import DodoRAV.Kit

// A name's initials in a circle.
Rectangle {
    id: root

    property string initials
    property real size: 36

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Qt.lighter(Theme.lightCoral, 1.13)

    AppText {
        anchors.centerIn: parent
        // Arabic letters would otherwise join into a word.
        text: root.initials.replace(/^([\u0600-\u06ff])(?=.)/, "$1 ")
        size: Math.round(0.36 * root.size)
        bold: true
        color: Theme.primary
        Accessible.ignored: true
    }
}
