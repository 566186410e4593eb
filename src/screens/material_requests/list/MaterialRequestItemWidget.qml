import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.MaterialRequests

// One request in the list: its status, its fields and the button that stops it.
FocusScope {
    id: root

    required property GetMaterialRequestsCubit controller
    required property int index
    required property string requestId
    required property string transferType
    required property string warehouse
    required property string scheduleDate
    required property string status
    required property string statusColor
    required property bool offersStop

    Pressable {
        objectName: "requestCard"
        anchors.fill: parent
        anchors.margins: 6
        focus: true
        text: root.requestId
        radius: 10
        focusRingColor: Theme.primary
        Accessible.role: Accessible.ListItem
        onClicked: root.controller.openDetails(root.index)

        background: Rectangle {
            radius: 10
            border.color: Theme.lightGrey
        }

        Rectangle {
            id: patch

            anchors.left: parent.left
            anchors.leftMargin: 14
            y: 16
            width: statusText.implicitWidth + 22
            height: 30
            radius: 8
            color: Theme.pageGrey

            StatusTextWidget {
                id: statusText

                objectName: "status"
                anchors.centerIn: parent
                text: root.status
                color: Theme[root.statusColor]
                size: 13
            }
        }

        AppButton {
            objectName: "stop"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: patch.verticalCenter
            implicitHeight: 36
            minimumWidth: 92
            visible: root.offersStop
            opacity: root.controller.isStopping && !isLoading ? 0.5 : 1
            isLoading: root.controller.isStopping && root.controller.stopMaterialRequestId === root.requestId
            text: Strings.valueOf("cancel")
            color: Theme.red
            radius: 5
            elevation: 1
            onClicked: root.controller.stop(root.index)
        }

        GridLayout {
            anchors.top: patch.bottom
            anchors.topMargin: 14
            x: 14
            width: parent.width - 28
            columns: root.width < 600 ? 2 : 4
            columnSpacing: 10
            rowSpacing: 10

            InRequestItemField {
                label: Strings.valueOf("Id")
                value: root.requestId
            }

            InRequestItemField {
                label: Strings.valueOf("type")
                value: root.transferType
            }

            InRequestItemField {
                label: root.controller.isInward ? Strings.valueOf("source_warehouse") : Strings.valueOf("target_warehouse")
                value: root.warehouse
            }

            InRequestItemField {
                label: Strings.valueOf("date")
                value: root.scheduleDate
            }
        }
    }
}
