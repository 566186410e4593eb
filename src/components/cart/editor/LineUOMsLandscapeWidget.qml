pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// A count for each of the item's units, largest unit first.
LandscapePopup {
    id: root

    required property LineUOMsController controller

    title: Strings.valueOf("item_uoms")
    dialogWidth: 600
    dialogHeight: 500
    padding: 20
    spacing: 12

    Repeater {
        model: root.controller.units

        RowLayout {
            id: row

            required property int index
            required property string unit
            required property string countText
            required property string error

            Layout.fillHeight: false

            AppText {
                Layout.fillWidth: true
                text: row.unit
                size: 16
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }

            CustomTextFieldWidget {
                objectName: "unitCount"
                Layout.fillWidth: false
                Layout.preferredWidth: 150
                Layout.rightMargin: 60
                focus: row.index === 0
                text: row.countText
                placeholderText: "0"
                errorText: row.error
                inputMethodHints: Qt.ImhDigitsOnly
                Accessible.name: row.unit
                onEdited: text => root.controller.setCount(row.index, text)
                onAccepted: root.controller.save()
            }
        }
    }

    Item {
        Layout.fillHeight: true
    }

    POSButtonWidget {
        objectName: "saveUnits"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 200
        enabled: root.controller.canSave
        text: Strings.valueOf("save")
        onClicked: root.controller.save()
    }
}
