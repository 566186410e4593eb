import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// An error message above a button to try again, centred in the room it is given.
Item {
    id: root

    property alias text: message.text

    signal retryClicked

    implicitWidth: 240
    implicitHeight: column.implicitHeight + 16
    Layout.fillWidth: true

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: root.width

        POSErrorWidget {
            id: message
        }

        POSButtonWidget {
            objectName: "retry"
            Layout.alignment: Qt.AlignHCenter
            text: Strings.valueOf("try_again")
            onClicked: root.retryClicked()
        }
    }
}
