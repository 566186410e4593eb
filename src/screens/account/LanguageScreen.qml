// Picking the language of the user interface.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Account

AppDirectionalScaffold {
    id: root

    required property LanguageController controller

    appBar: CustomAppBar {
        title: Strings.valueOf("language").toUpperCase()
    }

    ScrollColumn {
        anchors.fill: parent
        // A wide window keeps the rows and the button as wide as a phone's, in the middle.
        horizontalPadding: Theme.sideMargin(width, 30)
        verticalPadding: 20

        Repeater {
            model: root.controller.languages

            Pressable {
                id: row

                required property string modelData

                objectName: "language"
                Layout.fillWidth: true
                verticalPadding: 20
                text: modelData
                checked: modelData === root.controller.selectedLanguage
                Accessible.role: Accessible.RadioButton
                onClicked: root.controller.select(modelData)

                contentItem: RowLayout {
                    AppText {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 20
                        text: row.text
                    }

                    Picture {
                        visible: row.checked
                        name: "check"
                        size: 18
                    }
                }

                Divider {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    opacity: 0.5
                    color: Theme.grey
                }
            }
        }

        LoadingButton {
            objectName: "confirm"
            Layout.topMargin: 60
            text: Strings.valueOf("confirm")
            color: Theme.primary
            onClicked: root.controller.changeLanguage()
        }
    }
}
