pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Home

// A module's features as large tiles.
AppDirectionalScaffold {
    id: root

    required property ModuleHomeController controller

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: root.controller.title
        hasBackButton: false
        hasHome: true
    }
    floatingButton: FloatingButton {
        objectName: "closeShift"
        visible: root.controller.canCloseShift
        text: Strings.valueOf("close_shift")
        color: Theme.red
        onClicked: root.controller.closeShift()

        Picture {
            anchors.centerIn: parent
            name: "close_shift"
            size: 24
            tint: Theme.white
        }
    }

    ScrollColumn {
        anchors.fill: parent
        focus: true
        verticalPadding: 10
        horizontalPadding: Math.max(0, (width - 720) / 2)

        Repeater {
            model: root.controller.features

            AppTabButton {
                required property int index
                required property string featureId
                required property string caption
                required property string pictureName

                objectName: featureId
                text: caption
                picture: pictureName
                pictureSize: 28
                onClicked: root.controller.openFeature(index)
            }
        }

        // Lets the last tile scroll clear of the floating button.
        Item {
            Layout.preferredHeight: 70
        }
    }
}
