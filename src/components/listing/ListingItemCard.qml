pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// One item of a listing as a card: a header line, a table of its properties, and a button for its links.
Pressable {
    id: root

    required property int index
    required property string itemId
    required property var header
    required property var cells
    required property bool hasLinks
    readonly property int columns: Window.width > Window.height || Window.width >= 600 ? 4 : 2

    signal linksClicked

    objectName: "listingCard"
    width: (ListView.view?.width ?? 0) - 40
    implicitHeight: Math.max(48, content.implicitHeight) + 12
    text: itemId
    radius: 10
    // A list view sets the x of its rows itself.
    transform: Translate {
        x: 20
    }

    background: Surface {
        radius: root.radius
        elevation: 2
    }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.leftMargin: 11
        y: 6
        width: root.width - 62
        spacing: 0

        ListView {
            Layout.fillWidth: true
            implicitHeight: 20
            visible: root.header.length > 0
            orientation: ListView.Horizontal
            interactive: contentWidth > width
            clip: true
            model: root.header

            delegate: Row {
                id: part

                required property var modelData

                padding: 5
                spacing: 5

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    visible: part.modelData.isStatus
                    radius: 3
                    color: Theme.amber
                }

                AppText {
                    text: part.modelData.text
                    size: 10
                    bold: true
                    color: part.modelData.isStatus ? Theme.amber : Theme.darkText
                }
            }
        }

        Flow {
            Layout.fillWidth: true

            Repeater {
                model: root.cells

                Column {
                    id: cell

                    required property var modelData

                    width: Math.floor(content.width / root.columns)
                    padding: 5
                    topPadding: 8
                    bottomPadding: 8
                    spacing: 3

                    AppText {
                        width: cell.width - 10
                        text: cell.modelData.title
                        size: 12
                        color: Theme.darkGrey
                    }

                    AppText {
                        width: cell.width - 10
                        text: cell.modelData.text
                        size: 12
                        bold: true
                    }
                }
            }
        }
    }

    IconButton {
        objectName: "links"
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: 6
        visible: root.hasLinks
        text: Strings.valueOf("linked_documents")
        iconName: "expand_more"
        color: Theme.primary
        onClicked: root.linksClicked()
    }
}
