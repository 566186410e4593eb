import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Documents
import DodoRAV.Screens.Listing

// The report of one listed item, with a button for its actions.
AppDirectionalScaffold {
    id: root

    required property ListingDetailsController controller

    backgroundColor: Theme.pageGrey

    appBar: CustomAppBar {
        title: root.controller.title
        accentTitle: root.controller.actions.itemId
    }

    floatingButton: FloatingButton {
        objectName: "actions"
        visible: root.controller.hasActions
        text: Strings.valueOf("actions")
        iconName: root.controller.actions.isBusy ? "" : "more_horiz"
        onClicked: root.controller.showActions()

        Spinner {
            anchors.centerIn: parent
            visible: root.controller.actions.isBusy
            tint: Theme.white
        }
    }

    PdfWidget {
        anchors.fill: parent
        controller: root.controller.pdf
    }
}
