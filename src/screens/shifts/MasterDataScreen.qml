import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Shifts

// The steps of a master-data download, above the button that stops it or leaves it.
AppDirectionalScaffold {
    id: root

    required property MasterDataController controller

    appBar: CustomAppBar {
        title: Strings.valueOf("master_data")
        hasBackButton: false
    }

    ScrollColumn {
        anchors.fill: parent
        verticalPadding: 30
        horizontalPadding: Math.max(30, (width - 560) / 2)
        spacing: Math.max(8, height / 20)

        Repeater {
            model: root.controller.steps

            MasterDataStepRow {}
        }

        FlatButton {
            objectName: "cancel"
            Layout.alignment: Qt.AlignHCenter
            visible: root.controller.canCancel
            text: Strings.valueOf("cancel")
            onClicked: root.controller.requestCancellation()
        }

        AppButton {
            objectName: "ok"
            Layout.fillWidth: true
            visible: root.controller.isDone
            focus: root.controller.isDone
            minimumWidth: 0
            text: Strings.valueOf("ok")
            color: Theme.green
            textColor: Theme.pageGrey
            onClicked: root.controller.close()
        }
    }
}
