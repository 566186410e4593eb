pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Drawer

// The side menu of the POS screens.
SideDrawer {
    id: root

    required property PosDrawerController controller

    Rectangle {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        implicitHeight: Math.max(140, header.implicitHeight + 32)
        color: Theme.red

        ColumnLayout {
            id: header

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16

            Repeater {
                model: root.controller.headerLines

                AppText {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    text: modelData
                    size: index === 0 ? 18 : 14
                    bold: index === 0
                    color: Theme.white
                }
            }
        }
    }

    PosDrawerEntry {
        objectName: "home"
        title: Strings.valueOf("home")
        iconName: "home"
        onClicked: root.controller.goHome()
    }

    Repeater {
        model: root.controller.features

        PosDrawerEntry {
            required property int index
            required property string featureId
            required property string caption
            required property string pictureName

            objectName: featureId
            title: caption
            picture: pictureName
            onClicked: root.controller.openFeature(index)
        }
    }

    PosDrawerEntry {
        objectName: "reloadMasterData"
        visible: root.controller.canReload
        title: Strings.valueOf("reload_master_data")
        picture: "sync_icon"
        onClicked: root.controller.reloadMasterData(false)
        onPressAndHold: root.controller.reloadMasterData(true)
        Keys.forwardTo: [fullReloadKey]

        // Shift+Enter is the keyboard's long press.
        Item {
            id: fullReloadKey

            Keys.onPressed: event => {
                event.accepted = [Qt.Key_Return, Qt.Key_Enter].includes(event.key) && (event.modifiers & Qt.ShiftModifier);
                if (event.accepted)
                    root.controller.reloadMasterData(true);
            }
        }
    }

    PosDrawerEntry {
        objectName: "viewDatabase"
        visible: root.controller.canViewDatabase
        title: Strings.valueOf("view_database")
        iconName: "storage"
        onClicked: root.controller.viewDatabase()
    }

    PosDrawerEntry {
        objectName: "toggleOnline"
        visible: root.controller.canToggleOnline
        title: root.controller.toggleOnlineTitle
        iconName: root.controller.isOnline ? "wifi" : "wifi_off"
        tint: root.controller.isOnline ? Theme.green : Theme.red
        onClicked: root.controller.toggleOnline()
    }

    PosDrawerEntry {
        objectName: "closeShift"
        visible: root.controller.canCloseShift
        title: Strings.valueOf("close_shift")
        iconName: "exit_to_app"
        onClicked: root.controller.closeShift()
    }

    PosDrawerEntry {
        objectName: "addLossOfSales"
        visible: root.controller.canAddLossOfSales
        title: Strings.valueOf("add_loss_of_sales")
        iconName: "work_off"
        onClicked: root.controller.addLossOfSales()
    }

    Item {
        Layout.fillHeight: true
    }
}
