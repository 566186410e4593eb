import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Home

// The settings page: the user's profile above the account's actions.
AppDirectionalScaffold {
    id: root

    required property SideMenuController controller

    component MenuCard: AppCard {
        Layout.topMargin: 5
        Layout.bottomMargin: 5
        horizontalPadding: 0
        verticalPadding: 0
        spacing: 0
    }

    component ProfileLine: AppText {
        Layout.fillWidth: true
        size: 12
        color: Theme.darkGrey
        maximumLineCount: 2
    }

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: Strings.valueOf("settings").toUpperCase()
        hasBackButton: false
        hasHome: true
    }

    ScrollColumn {
        anchors.fill: parent
        focus: true
        verticalPadding: 15
        horizontalPadding: Math.max(0, (width - 720) / 2)

        MenuCard {
            RowLayout {
                Layout.margins: 20
                spacing: 16

                ProfilePicturePlaceholder {}

                ColumnLayout {
                    spacing: 3

                    ProfileLine {
                        text: root.controller.fullName
                        size: 16
                        bold: true
                        color: Theme.darkText
                    }

                    ProfileLine {
                        text: root.controller.site
                    }

                    ProfileLine {
                        text: root.controller.email
                    }
                }
            }
        }

        MenuCard {
            visible: root.controller.hasCodeGenerator

            SideMenuItem {
                objectName: "codeGenerator"
                text: Strings.valueOf("code_generator")
                picture: "generate_code_icon"
                hasDivider: false
                onClicked: root.controller.openCodeGenerator()
            }
        }

        MenuCard {
            SideMenuItem {
                objectName: "moreInfo"
                text: Strings.valueOf("more_info")
                picture: "more_info"
                onClicked: root.controller.openInfo()
            }

            SideMenuItem {
                objectName: "contactUs"
                text: Strings.valueOf("contact_us")
                picture: "contact_us"
                onClicked: root.controller.openContactUs()
            }

            SideMenuItem {
                objectName: "language"
                text: Strings.valueOf("language")
                picture: "lang"
                onClicked: root.controller.openLanguage()
            }

            SideMenuItem {
                objectName: "deletion"
                visible: root.controller.hasDeletionItem
                text: root.controller.isDeletionRequested ? Strings.valueOf("cancel_delete_account") : Strings.valueOf("delete_account")
                picture: root.controller.isDeletionRequested ? "cancel_delete_account" : "delete_account"
                hint: root.controller.deletionHint
                onClicked: root.controller.openDeletion()
            }

            SideMenuItem {
                objectName: "logout"
                text: Strings.valueOf("logout")
                picture: "logout"
                hasDivider: false
                onClicked: root.controller.signOut()
            }
        }
    }
}
