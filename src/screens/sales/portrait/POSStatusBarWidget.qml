import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The strip under the app bar: online or offline, the device's name, and the sales still to be uploaded.
Rectangle {
    id: root

    property bool isOnline: false
    property string deviceName
    property string unsyncedText

    component Entry: AppText {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        visible: text !== ""
        size: 12
        bold: true
        color: Theme.white
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
    }

    objectName: "statusBar"
    implicitHeight: 24
    color: isOnline ? Theme.green : Theme.red
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent

        Entry {
            text: root.isOnline ? Strings.valueOf("online") : Strings.valueOf("offline")
            font.capitalization: Font.AllUppercase
        }

        Entry {
            text: root.deviceName
        }

        Entry {
            objectName: "unsynced"
            text: root.unsyncedText
        }

        Item {
            objectName: "synced"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            visible: root.unsyncedText === ""

            Icon {
                anchors.centerIn: parent
                name: "done_all"
                size: 18
                color: Theme.white
            }
        }
    }
}
