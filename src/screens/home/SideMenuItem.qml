import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A row of the settings page.
Pressable {
    id: root

    property string picture
    property string hint
    property bool hasDivider: true

    horizontalPadding: 20
    verticalPadding: 18
    radius: 10
    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: 0

        Picture {
            name: root.picture
            size: 20
            tint: Theme.darkGrey
        }

        Item {
            Layout.preferredWidth: 30
        }

        ColumnLayout {
            spacing: 2

            AppText {
                Layout.fillWidth: true
                text: root.text
                Accessible.ignored: true
            }

            AppText {
                objectName: "hint"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.hint
                size: 11
                color: Theme.darkGrey
            }
        }

        Picture {
            name: root.mirrored ? "left-arrow" : "right-arrow"
            size: 16
            tint: Theme.grey
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.hasDivider
    }
}
