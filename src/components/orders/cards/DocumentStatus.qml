import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Orders
import DodoRAV.Kit

// A document's status in the colour of its tone; as a chip, on a tint of that colour.
Rectangle {
    id: root

    property alias text: label.text
    property int tone: StatusTone.Pending
    property bool isChip: false
    readonly property color toneColor: tone === StatusTone.Good ? Theme.brightGreen : tone === StatusTone.Bad ? Theme.brightRed : tone === StatusTone.Notable ? Theme.primary : Theme.amber

    implicitWidth: Math.ceil(label.implicitWidth) + 2 * label.x
    implicitHeight: 26
    radius: 13
    color: isChip ? Qt.alpha(toneColor, 0.25) : "transparent"
    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth

    StatusTextWidget {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        x: root.isChip ? 10 : 0
        width: root.width - 2 * x
        color: root.toneColor
    }
}
