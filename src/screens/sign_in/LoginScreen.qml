// Signing in to a site. It has one layout for every window shape.
import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Policy
import DodoRAV.Screens.SignIn

ViewFrame {
    id: root

    required property LoginController controller

    function login() {
        signInButton.forceActiveFocus();
        controller.login();
    }

    component Field: SignInTextField {
        required property LoginField field

        Layout.fillWidth: true
        text: field.text
        hasError: field.hasError
        onTextEdited: field.edit(text)
        onActiveFocusChanged: {
            if (activeFocus)
                field.clearError();
        }
    }

    AppBackgroundWidget {
        anchors.fill: parent
    }

    ScrollColumn {
        anchors.fill: parent
        stretches: true

        Item {
            Layout.fillWidth: true
            implicitHeight: 96

            AppErrorWidget {
                objectName: "errorBanner"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: message !== ""
                message: root.controller.errorMessage
                onDismissed: root.controller.dismissErrorMessage()
            }

            LanguageSwitch {
                anchors.centerIn: parent
                visible: root.controller.errorMessage === ""
                onSelected: code => root.controller.selectLanguage(code)
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: 150

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -14
                name: "logo"
                size: 200
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: form.implicitHeight + 56
            radius: 30
            color: Theme.white

            // Squares the lower corners.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }

            ColumnLayout {
                id: form

                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                width: Math.min(parent.width - 60, 480)
                spacing: 16

                Field {
                    objectName: "site"
                    focus: true
                    field: root.controller.site
                    placeholderText: Strings.valueOf("site")
                    picture: "organization"
                    inputMethodHints: Qt.ImhUrlCharactersOnly
                    nextField: userId
                    onEditingFinished: root.controller.onSiteSubmitted()
                }

                Field {
                    id: userId

                    objectName: "userId"
                    field: root.controller.userId
                    placeholderText: Strings.valueOf("user_id")
                    picture: "user-id"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    nextField: password
                }

                Field {
                    id: password

                    objectName: "password"
                    field: root.controller.password
                    placeholderText: Strings.valueOf("password")
                    picture: "password-new"
                    echoMode: root.controller.showPassword ? TextInput.Normal : TextInput.Password
                    nextField: signInButton
                    onAccepted: root.login()

                    suffix: IconButton {
                        objectName: "togglePassword"
                        text: Strings.valueOf(root.controller.showPassword ? "hide_password" : "show_password")
                        picture: root.controller.showPassword ? "hide" : "see-password"
                        size: 20
                        color: Theme.primary
                        endsEditing: false
                        onClicked: root.controller.togglePassword()
                    }
                }

                RowLayout {
                    Layout.topMargin: 12

                    FlatButton {
                        text: Strings.valueOf("login")
                        fontSize: 20
                        horizontalPadding: 8
                        focusPolicy: Qt.NoFocus
                        onClicked: root.login()
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    RoundSignInButton {
                        id: signInButton

                        objectName: "signIn"
                        isLoading: root.controller.isLoading
                        onClicked: root.login()
                    }
                }

                Divider {}

                PolicyNoteWidget {
                    links: root.controller.policyLinks
                }

                AppText {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.controller.versionLabel
                    size: 10
                    color: Theme.grey
                }
            }
        }
    }
}
