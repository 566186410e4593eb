import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A title over a description that shows three lines and opens, as selectable text, on demand.
ColumnLayout {
    id: root

    property string title
    property string description
    property bool isExpanded: false

    spacing: 0

    AppText {
        Layout.fillWidth: true
        Layout.margins: 10
        Layout.leftMargin: 30
        Layout.rightMargin: 30
        text: root.title
        size: 12
        bold: true
    }

    Item {
        Layout.fillWidth: true
        Layout.leftMargin: 30
        Layout.rightMargin: 30
        implicitHeight: root.isExpanded ? Window.height / 3.5 : excerpt.implicitHeight
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        AppText {
            id: excerpt

            width: parent.width
            visible: !root.isExpanded
            text: root.description
            size: 12
            bold: true
            color: Theme.grey
            maximumLineCount: 3
        }

        ScrollColumn {
            anchors.fill: parent
            visible: root.isExpanded
            activeFocusOnTab: true

            TextEdit {
                objectName: "fullDescription"
                Layout.fillWidth: true
                text: root.isExpanded ? root.description : ""
                font: excerpt.font
                color: excerpt.color
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                horizontalAlignment: TextEdit.AlignLeft
                readOnly: true
                selectByMouse: true
                selectionColor: Theme.lightCoral
                selectedTextColor: Theme.darkText
            }
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: toggle.visible ? toggle.height + 4 : 20

        FlatButton {
            id: toggle

            objectName: "seeMore"
            anchors.centerIn: parent
            visible: excerpt.truncated
            text: root.isExpanded ? Strings.valueOf("see_less") : Strings.valueOf("see_more")
            trailingIconName: root.isExpanded ? "keyboard_arrow_up" : "keyboard_arrow_down"
            fontSize: 12
            onClicked: root.isExpanded = !root.isExpanded
        }
    }
}
