import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The pop-up card: its children in a column, then an optional HTML message, then the actions.
DialogFrame {
    id: root

    default property alias content: column.data
    // Side by side while they fit, and otherwise one above the other.
    property alias actions: actionGrid.data
    // Between the message and the actions.
    property alias footnote: footnoteColumn.data
    property string message
    property real popupWidth: Math.max(352, width / 3 + 40)

    signal messageTapped

    Accessible.name: messageText.text

    DialogCard {
        anchors.centerIn: parent
        width: Math.max(100, Math.min(root.popupWidth, root.usableWidth(root.width / 2, 352)))
        height: Math.max(100, Math.min(scroller.implicitHeight, root.height - 32))
        opacity: root.entrance

        ScrollColumn {
            id: scroller

            anchors.fill: parent
            padding: 20
            spacing: 16
            stretches: true

            ColumnLayout {
                id: column

                visible: children.length > 0
                spacing: 12
                Layout.alignment: Qt.AlignHCenter
            }

            ScrollColumn {
                Layout.fillWidth: true
                // The message gives way first, so that the actions stay in view.
                Layout.maximumHeight: Math.max(60, Math.min(root.height / 2, root.height - 136 - column.implicitHeight - footnoteColumn.implicitHeight - actionGrid.implicitHeight))
                visible: root.message !== ""
                activeFocusOnTab: interactive || activeFocus

                HtmlText {
                    id: messageText

                    objectName: "popupMessage"
                    Layout.fillWidth: true
                    html: root.message
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.15

                    TapHandler {
                        onTapped: root.messageTapped()
                    }
                }
            }

            ColumnLayout {
                id: footnoteColumn

                // An empty layout would still add its spacing.
                Layout.topMargin: visibleChildren.length > 0 ? 0 : -scroller.spacing
                visible: children.length > 0
            }

            GridLayout {
                id: actionGrid

                readonly property real rowWidth: Array.from(children).reduce((sum, action) => sum + action.implicitWidth + columnSpacing, -columnSpacing)

                Layout.alignment: Qt.AlignHCenter
                visible: children.length > 0
                flow: rowWidth <= scroller.width - 40 ? GridLayout.LeftToRight : GridLayout.TopToBottom
                columnSpacing: 10
                rowSpacing: 10
            }
        }
    }
}
