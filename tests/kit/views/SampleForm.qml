import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

AppDirectionalScaffold {
    id: root

    required property var controller

    appBar: CustomAppBar {
        title: Strings.valueOf("create_new_customer")

        IconButton {
            objectName: "add"
            text: Strings.valueOf("create_new_customer")
            iconName: "add_circle_outline"
            onClicked: root.controller.note("add")
        }
    }

    bottomBar: AppRoundedLoadingButton {
        objectName: "submit"
        Layout.margins: 16
        controller: root.controller.submit
        text: Strings.valueOf("done")
    }

    ShortcutScope {
        target: root
        table: root.controller.shortcuts

        KeyShortcut {
            key: Qt.Key_Return
            onActivated: root.controller.note("enter")
        }
    }

    ScrollColumn {
        anchors.fill: parent
        padding: 16
        spacing: 10

        SignInTextField {
            objectName: "site"
            picture: "home_button_icon"
            placeholderText: Strings.valueOf("home")
            nextField: name
        }

        AppTextFormField {
            id: name

            objectName: "name"
            label: Strings.valueOf("select_customer")
            isMandatory: true
            maxLength: 15
            errorText: length === 0 ? Strings.valueOf("no_results") : ""
            onEditingFinished: root.controller.note("name " + text)
        }

        AutoCompleteTextFormField {
            objectName: "colour"
            label: Strings.valueOf("select_item")
            options: ["Red Sea", "Red", "Green", "Blue"]
            text: root.controller.colour
            onTextEdited: root.controller.setColour(text)
            onSettled: index => root.controller.note("colour " + index)
        }

        FlexibleGridView {
            AppToggleButton {
                objectName: "toggle"
                labelOn: Strings.valueOf("approved")
                labelOff: Strings.valueOf("rejected")
                onFlipped: wanted => value = wanted
            }

            LoadingButton {
                objectName: "busy"
                isLoading: true
                onClicked: root.controller.note("busy")
            }

            WidgetDisabler {
                objectName: "disabler"
                disabled: true
                onDisabledTapped: root.controller.note("disabled")

                AppButton {
                    anchors.fill: parent
                    text: Strings.valueOf("validate")
                    onClicked: root.controller.note("validate")
                }
            }
        }

        AppTextArea {
            objectName: "notes"
            placeholderText: Strings.valueOf("details")
        }

        AppButton {
            Layout.alignment: Qt.AlignHCenter
            text: Strings.valueOf("printer")
            iconName: "print"
        }

        AppTabButton {
            text: Strings.valueOf("hold_invoice")
            picture: "home_button_icon"
        }
    }
}
