import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A failure, with its details when there are some.
WarningPopup {
    id: root

    required property ErrorDialogController controller

    message: controller.message

    footnote: Rectangle {
        Layout.fillWidth: true
        implicitHeight: details.implicitHeight
        visible: root.controller.hasDetails
        radius: 10
        border.color: Theme.divider

        TitleDescriptionExpandableWidget {
            id: details

            width: parent.width
            title: Strings.valueOf("error_details")
            description: root.controller.details
        }

        IconButton {
            objectName: "copyDetails"
            anchors.right: parent.right
            text: Strings.valueOf("copy")
            iconName: "content_copy"
            size: 18
            color: Theme.darkGrey
            onClicked: root.controller.copyDetails()
        }
    }

    actions: PrimaryButton {
        objectName: "ok"
        Layout.fillWidth: false
        minimumWidth: root.width / 3
        focus: true
        text: Strings.valueOf("ok")
        onClicked: root.controller.accept()
    }
}
