import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// The choice between receiving and paying.
Surface {
    id: root

    required property PaymentEntryForm form

    component ModeTile: RadioItemWidget {
        Layout.preferredWidth: 1
        radius: 12
    }

    Layout.fillWidth: true
    implicitHeight: tiles.implicitHeight
    radius: 12
    elevation: 1

    RowLayout {
        id: tiles

        anchors.fill: parent
        spacing: 0

        ModeTile {
            objectName: "receive"
            title: Strings.valueOf("receive")
            selected: root.form.isReceiving
            onClicked: root.form.setReceiving(true)
        }

        ModeTile {
            objectName: "pay"
            title: Strings.valueOf("pay")
            selected: !root.form.isReceiving
            onClicked: root.form.setReceiving(false)
        }
    }
}
