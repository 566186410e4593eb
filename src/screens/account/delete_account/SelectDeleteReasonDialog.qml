pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Account

// Asks why the account is to be deleted.
AppBottomSheet {
    id: root

    required property DeleteAccountController controller

    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 600
        Layout.margins: 16
        Layout.topMargin: 0

        FlatButton {
            objectName: "cancel"
            Layout.alignment: Qt.AlignRight
            text: Strings.valueOf("cancel")
            onClicked: root.goBack()
        }

        AppText {
            Layout.fillWidth: true
            text: Strings.valueOf("delete_reason_question")
            size: 16
            bold: true
        }

        Repeater {
            model: root.controller.reasons

            RadioItemWidget {
                required property int index
                required property string modelData

                objectName: "reason"
                title: modelData
                horizontalPadding: 4
                selected: index === root.controller.selectedReason
                onClicked: root.controller.selectReason(index)
            }
        }

        LoadingButton {
            objectName: "submit"
            minimumWidth: 0
            color: Theme.primary
            text: Strings.valueOf("submit")
            isLoading: root.controller.isLoading
            onClicked: root.controller.submit()
        }
    }
}
