import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Policy
import DodoRAV.Screens.Home

// About the program: its maker, its policies and its version.
AppDirectionalScaffold {
    id: root

    required property InfoController controller

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: Strings.valueOf("more_info")
    }

    ScrollColumn {
        anchors.fill: parent
        focus: true
        horizontalPadding: Math.max(0, (width - 720) / 2)

        AppCard {
            Layout.bottomMargin: 0
            horizontalPadding: 20
            spacing: 20

            Picture {
                Layout.alignment: Qt.AlignHCenter
                name: "bramwick"
                size: 88
            }

            AppText {
                Layout.fillWidth: true
                text: Strings.valueOf("about")
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.25
            }

            PolicyNoteWidget {
                links: root.controller.policyLinks
                moreInfo: true
            }
        }

        AppCard {
            verticalPadding: 16
            spacing: 0
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Pressable {
                objectName: "version"
                Layout.alignment: Qt.AlignHCenter
                padding: 10
                radius: 4
                text: root.controller.versionLine
                onClicked: root.controller.tapForDeveloperMode()

                contentItem: AppText {
                    text: root.controller.versionLine
                    bold: true
                    Accessible.ignored: true
                }
            }

            Divider {
                Layout.fillWidth: true
                Layout.topMargin: 15
                Layout.bottomMargin: 15
                visible: root.controller.developerMode
            }

            AppText {
                objectName: "dataDirectory"
                Layout.fillWidth: true
                visible: root.controller.developerMode
                text: root.controller.dataDirectoryLine
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
