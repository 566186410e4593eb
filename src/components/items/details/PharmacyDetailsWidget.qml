pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

// The drug information of an item, opened from the landscape details panel.
LandscapePopup {
    id: root

    required property PharmacyDetails controller

    title: Strings.valueOf("item_description")
    dialogHeight: naturalHeight
    padding: 20
    spacing: 12

    Repeater {
        model: root.controller.fields

        RowLayout {
            id: row

            required property var modelData

            AppText {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: Math.min(300, root.width / 5)
                text: row.modelData.label
                bold: true
                color: Theme.darkGrey
            }

            SelectableText {
                text: row.modelData.value
            }
        }
    }

    AppText {
        Layout.fillWidth: true
        text: Strings.valueOf("description")
        bold: true
        color: Theme.darkGrey
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 0.4 * root.height
        radius: 5
        border.color: Theme.grey

        ScrollColumn {
            anchors.fill: parent
            anchors.margins: 1
            padding: 10

            SelectableText {
                objectName: "descriptionText"
                text: root.controller.description
                textFormat: TextEdit.RichText
            }
        }
    }
}
