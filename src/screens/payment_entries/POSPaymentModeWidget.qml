import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// The choice between receiving and paying.
Surface {
    id: root

    required property PaymentEntryForm form

    component ModeTile: CustomListTile {
        id: tile

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        titleLabel.size: 14
        dense: true
        radius: 12
        Accessible.role: Accessible.RadioButton
        Accessible.checked: selected

        leading: Icon {
            name: tile.selected ? "radio_button_checked" : "radio_button_unchecked"
            color: tile.iconColor
        }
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
