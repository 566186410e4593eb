import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A button that shrinks to a spinner while its action runs and then shows a tick or a cross.
Item {
    id: root

    required property RoundedLoadingButtonController controller
    property string text
    property color color: Theme.primary
    property bool upperCase: false
    // Off, the button is grey and a press only emits `unavailableClicked`.
    property bool available: true
    readonly property bool isIdle: controller.state === RoundedLoadingButtonController.Idle
    readonly property bool hasFailed: controller.state === RoundedLoadingButtonController.Error
    readonly property bool showsMark: hasFailed || controller.state === RoundedLoadingButtonController.Success

    signal unavailableClicked

    implicitWidth: Window.width
    implicitHeight: 46
    Layout.fillWidth: true

    AppButton {
        id: button

        property real shrunk: root.isIdle ? 0 : 1

        anchors.centerIn: parent
        width: root.width + shrunk * (root.height - root.width)
        height: root.height
        opacity: root.showsMark ? 0 : 1
        text: root.upperCase || !root.available ? root.text.toUpperCase() : root.text
        color: root.available || !root.isIdle ? root.color : Theme.grey
        elevation: 2
        interactive: root.isIdle
        captionOpacity: root.controller.isLabelShown ? 1 - shrunk : 0
        onClicked: root.available ? root.controller.press() : root.unavailableClicked()

        Behavior on shrunk {
            NumberAnimation {
                duration: 500
                easing.type: Easing.InOutCirc
            }
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.controller.state === RoundedLoadingButtonController.Loading
        tint: Theme.white
    }

    Rectangle {
        id: mark

        anchors.centerIn: parent
        visible: root.showsMark
        height: width
        radius: width / 2
        color: root.hasFailed ? Theme.red : Theme.green

        NumberAnimation on width {
            from: 0
            to: root.height
            duration: 1000
            easing.type: Easing.OutElastic
            running: root.showsMark
        }

        Icon {
            anchors.centerIn: parent
            visible: mark.width > 20
            name: root.hasFailed ? "close" : "check"
            color: Theme.white
        }
    }
}
