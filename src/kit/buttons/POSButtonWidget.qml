import QtQuick
import DodoRAV.Kit

// The pill button of the POS screens, with a badge while `counter` is above 0.
AppButton {
    id: root

    property int counter: 0
    // Off, the button is as wide as its label.
    property bool useDefaultWidth: true
    property real portraitWidth: Window.width / 3

    color: Theme.primary
    minimumWidth: !useDefaultWidth ? 0 : Window.width > Window.height ? Window.width / 10 : portraitWidth
    implicitHeight: 40
    Accessible.description: counter > 0 ? String(counter) : ""

    background: Surface {
        radius: root.radius
        color: root.enabled ? root.color : Theme.disabledFill
        elevation: root.enabled ? 1 : 0
    }

    Rectangle {
        objectName: "counter"
        anchors.left: parent.left
        anchors.leftMargin: -4
        y: -8
        width: 22
        height: 22
        radius: 11
        visible: root.counter > 0
        color: Theme.white
        border.color: root.color
        border.width: 2

        AppText {
            anchors.fill: parent
            anchors.margins: 3
            text: root.counter
            size: 11
            bold: true
            color: root.color
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 5
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
