import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Documents
import DodoRAV.Screens.Listing

// A linked document, or the notice that it is being printed, with a button for its actions.
AppDirectionalScaffold {
    id: root

    required property LinkDetailsController controller

    backgroundColor: Theme.pageGrey

    appBar: CustomAppBar {
        title: root.controller.title
    }

    floatingButton: FloatingButton {
        objectName: "actions"
        text: Strings.valueOf("actions")
        iconName: "more_horiz"
        onClicked: root.controller.showActions()
    }

    PdfWidget {
        anchors.fill: parent
        visible: !root.controller.isPrinting
        controller: root.controller.pdf
    }

    Column {
        objectName: "printing"
        anchors.centerIn: parent
        visible: root.controller.isPrinting
        spacing: 12

        AppText {
            text: Strings.valueOf("printing")
            bold: true
        }

        CustomLoadingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
