pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Home

// A greeting, and a card for each module of which the user holds a feature.
AppDirectionalScaffold {
    id: root

    required property HomeScreenController controller
    readonly property bool hasModules: controller.modules.count > 0

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: Strings.valueOf("home").toUpperCase()
        hasBackButton: false

        IconButton {
            objectName: "reload"
            visible: root.isLandscape
            text: Strings.valueOf("refresh")
            picture: "sync_icon"
            onClicked: root.controller.reload()
        }

        IconButton {
            objectName: "sideMenu"
            text: Strings.valueOf("settings")
            picture: "settings"
            onClicked: root.controller.openSideMenu()
        }
    }

    RefreshableColumn {
        objectName: "homeList"
        anchors.fill: parent
        focus: true
        stretches: true
        isRefreshing: root.controller.isRefreshing
        onRefreshRequested: root.controller.reload()

        WelcomeBanner {
            Layout.fillWidth: true
            fullName: root.controller.fullName
        }

        CustomLoadingIndicator {
            objectName: "loading"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: root.height / 3
            visible: root.controller.isLoading && !root.hasModules
        }

        EmptyView {
            objectName: "emptyHome"
            Layout.fillWidth: true
            Layout.preferredHeight: root.height / 2
            visible: !root.controller.isLoading && !root.hasModules
            text: Strings.valueOf("empty_home")
            picture: "empty_home"
        }

        GridLayout {
            Layout.margins: 20
            visible: root.hasModules
            columns: root.width >= 940 ? 2 : 1
            rowSpacing: 20
            columnSpacing: 20

            AppText {
                Layout.fillWidth: true
                Layout.columnSpan: (parent as GridLayout).columns
                Layout.preferredWidth: 1
                Layout.bottomMargin: -6
                text: Strings.valueOf("your_kivos")
                size: 16
                bold: true
            }

            Repeater {
                model: root.controller.modules

                HomeModuleWidget {
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onHeaderClicked: root.controller.openModule(index)
                    onFeatureClicked: featureId => root.controller.openFeature(featureId)
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
