import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Listing

// Takes the notes for one action on a listed item, and submits it.
AppDirectionalScaffold {
    id: root

    required property ListingActionForm controller
    // A wide window keeps the notes and the button as wide as a phone's, in the middle.
    readonly property real sideMargin: Theme.sideMargin(width, 0)

    backgroundColor: Theme.pageGrey

    appBar: CustomAppBar {
        title: root.controller.title
        accentTitle: root.controller.actions.itemId
    }

    bottomBar: AppRoundedLoadingButton {
        objectName: "submit"
        Layout.margins: 20
        Layout.leftMargin: 32 + root.sideMargin
        Layout.rightMargin: 32 + root.sideMargin
        controller: root.controller.submit
        text: root.controller.title
        upperCase: true
        color: Theme.green
    }

    ScrollColumn {
        anchors.fill: parent
        padding: 26
        horizontalPadding: 26 + root.sideMargin

        MultiLineTextField {
            objectName: "notes"
            label: Strings.valueOf("notes")
            placeholderText: Strings.valueOf("write_something")
            text: root.controller.actions.notes
            onEdited: text => root.controller.actions.setNotes(text)
        }
    }
}
