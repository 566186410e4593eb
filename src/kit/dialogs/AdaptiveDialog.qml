import QtQuick
import DodoRAV.Kit

// A panel that is a centred dialog in landscape and a bottom sheet in portrait, and keeps its content when the window
// turns. Its children stand in a column layout, which scrolls when they do not fit.
DialogFrame {
    id: root

    default property alias content: scroller.content
    property alias padding: scroller.padding
    property alias spacing: scroller.spacing
    property string title
    property color backgroundColor: Theme.white
    property bool isSheet: !isLandscape

    property real dialogWidth: width / 2
    // `naturalHeight` makes the dialog as high as its content.
    property real dialogHeight: 0.75 * height
    property bool hasCloseButton: true
    // A sheet that holds a list needs a height, such as `0.8 * height`, or is as high as the list's `naturalHeight` up
    // to one, such as `Math.min(naturalHeight, 0.8 * height)`, with `listScrolls` on.
    property real sheetHeight: naturalHeight
    // On, the content is laid out in the card's height, and a list in it scrolls by itself rather than with the rest.
    property alias listScrolls: scroller.fitsView
    readonly property real naturalHeight: header.height + scroller.implicitHeight + 10

    Accessible.name: title

    DialogCard {
        id: card

        property real pulled: 0

        x: Math.round((root.width - width) / 2)
        y: Math.round(root.isSheet ? root.height - height + pulled : (root.height - height) / 2)
        width: root.isSheet ? root.width : root.usableWidth(root.dialogWidth, Math.min(368, 2 * root.dialogWidth))
        height: Math.min(root.isSheet ? root.sheetHeight : root.dialogHeight, root.height - 24)
        radius: root.isSheet ? 10 : 15
        color: root.backgroundColor
        opacity: root.entrance

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: card.radius
            visible: root.isSheet
            color: card.color
        }

        Item {
            id: header

            width: parent.width
            height: root.isSheet ? (root.title ? 36 + heading.height : 25) : root.hasCloseButton || root.title ? 52 : 15

            MouseArea {
                property real startY

                objectName: "sheetHandle"
                anchors.fill: parent
                visible: root.isSheet && root.barrierDismissible
                onPressed: mouse => startY = mapToItem(root, 0, mouse.y).y
                onPositionChanged: mouse => card.pulled = Math.max(0, mapToItem(root, 0, mouse.y).y - startY)
                onCanceled: card.pulled = 0
                onReleased: {
                    const isDismissed = card.pulled > Math.min(80, card.height / 3);
                    card.pulled = 0;
                    if (isDismissed)
                        root.goBack();
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 80
                height: 5
                radius: 2.5
                visible: root.isSheet
                color: Theme.lightGrey
            }

            AppText {
                id: heading

                objectName: "dialogTitle"
                x: 52
                y: root.isSheet ? 26 : (52 - height) / 2
                width: parent.width - 2 * x
                text: root.title
                size: root.isSheet ? 16 : 14
                bold: true
                color: root.isSheet ? Theme.primary : Theme.darkText
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
            }

            CloseButton {
                visible: !root.isSheet && root.hasCloseButton
                onClicked: root.goBack()
            }
        }

        ScrollColumn {
            id: scroller

            anchors.fill: parent
            anchors.topMargin: header.height
            anchors.bottomMargin: 10
            stretches: true
        }
    }
}
