import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The date and time wheels under "cancel" and "done".
AdaptiveDialog {
    id: root

    required property DateTimeWheels controller

    dialogHeight: naturalHeight
    Keys.onReturnPressed: controller.accept()
    Keys.onEnterPressed: controller.accept()

    RowLayout {
        Layout.leftMargin: 10
        Layout.rightMargin: 10

        FlatButton {
            objectName: "cancel"
            text: Strings.valueOf("cancel")
            fontSize: 16
            color: Theme.red
            onClicked: root.controller.close()
        }

        Item {
            Layout.fillWidth: true
        }

        FlatButton {
            objectName: "done"
            text: Strings.valueOf("done")
            color: Theme.green
            onClicked: root.controller.accept()
        }
    }

    AppDateTimePicker {
        Layout.margins: 12
        Layout.preferredHeight: root.height / 3
        wheels: root.controller
    }
}
