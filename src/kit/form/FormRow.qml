import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A form row that is pressed: its label (`text`), its value under that, an item at each end, and a divider.
Pressable {
    id: root

    property string value
    property bool isMandatory: false
    property bool hasDivider: true
    property string iconName
    property color iconColor: Theme.icon
    property alias prefix: prefixRow.data
    // Shown in place of the value's text.
    property alias valueContent: valueRow.data

    implicitWidth: 200
    implicitHeight: Math.max(56, line.implicitHeight + 12)
    radius: 4
    Layout.fillWidth: true
    Accessible.description: value

    RowLayout {
        id: line

        anchors.verticalCenter: parent.verticalCenter
        x: root.leftPadding
        width: root.availableWidth
        spacing: 10

        Row {
            id: prefixRow

            visible: children.length > 0
        }

        ColumnLayout {
            spacing: 6

            RowLayout {
                spacing: 4

                AppText {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: root.text
                    size: 12
                    bold: true
                    Accessible.ignored: true
                }

                AppText {
                    objectName: "mandatoryMark"
                    visible: root.isMandatory
                    text: "*"
                    bold: true
                    color: Theme.red
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            AppText {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.value
                color: root.enabled && root.interactive ? Theme.darkText : Theme.darkGrey
                maximumLineCount: 2
                Accessible.ignored: true
            }

            Row {
                id: valueRow

                visible: children.length > 0
            }
        }

        Icon {
            visible: name !== ""
            name: root.iconName
            size: 22
            color: root.iconColor
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        width: root.width
        visible: root.hasDivider
    }
}
