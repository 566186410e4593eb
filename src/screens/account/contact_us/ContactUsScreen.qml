import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Account

// The contact form.
AppDirectionalScaffold {
    id: root

    required property ContactUsController controller
    readonly property real sideMargin: Theme.sideMargin(width, 16)

    backgroundColor: Theme.white
    appBar: CustomAppBar {
        title: Strings.valueOf("contact_us")
    }

    ColumnLayout {
        anchors.fill: parent

        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalPadding: root.sideMargin

            ContactUsDropDown {
                objectName: "messageType"
                value: root.controller.typeTitle
                onClicked: root.controller.chooseType()
            }

            PrimaryTextFormField {
                objectName: "title"
                placeholderText: Strings.valueOf("enter_request_title") + " *"
                restingColor: Theme.divider
                topPadding: 16
                bottomPadding: 16
                onTextEdited: root.controller.setTitle(text)
                onAccepted: details.forceActiveFocus(Qt.TabFocusReason)
            }

            AppTextArea {
                id: details

                objectName: "details"
                placeholderText: Strings.valueOf("enter_request_details") + " *"
                minimumLines: 8
                padding: 0
                topPadding: 16
                bottomPadding: 16
                background: null
                onTextEdited: root.controller.setDetails(text)
            }

            Divider {
                color: details.activeFocus ? Theme.primary : Theme.divider
            }
        }

        AppRoundedLoadingButton {
            objectName: "submit"
            Layout.leftMargin: root.sideMargin
            Layout.rightMargin: root.sideMargin
            Layout.bottomMargin: 16
            controller: root.controller.submitButton
            text: Strings.valueOf("submit")
            available: root.controller.isEnabled
            onUnavailableClicked: root.controller.explainRequiredFields()
        }
    }
}
