import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A picture with a text, and optionally a retry button, in place of content that is missing.
Item {
    id: root

    property string text: Strings.valueOf("no_items")
    property string picture: "no_items_image"
    property bool canRetry: false
    // Zero for the picture's own size, which follows the room there is; otherwise the box that it is fitted into.
    property real pictureWidth: 0
    property real pictureHeight: 0

    signal retryClicked

    implicitWidth: 240
    implicitHeight: 260

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(root.width - 32, 420)
        spacing: 12

        Picture {
            objectName: "emptyPicture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: root.pictureHeight > 0 ? root.pictureHeight : implicitHeight
            visible: name !== "" && root.height >= 200
            name: root.picture
            size: root.pictureWidth > 0 ? root.pictureWidth : root.canRetry ? 60 : Math.min(200, root.height / 2)
        }

        AppText {
            Layout.fillWidth: true
            text: root.text
            bold: true
            color: Theme.darkGrey
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 5
        }

        FlatButton {
            objectName: "retry"
            Layout.alignment: Qt.AlignHCenter
            visible: root.canRetry
            text: Strings.valueOf("retry")
            iconName: "refresh"
            onClicked: root.retryClicked()
        }
    }
}
