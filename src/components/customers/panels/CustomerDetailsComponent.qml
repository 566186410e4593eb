import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// One fact about the customer: a badge, a title, and below it the `subTitle` or the item's children.
Item {
    id: root

    default property alias content: value.data
    property string iconName: "credit_card"
    property string title
    property string subTitle

    objectName: "customerFact"
    implicitWidth: (Window.width > Window.height && Window.width > 1200 ? 0.16 : 0.25) * Window.width
    implicitHeight: 46

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 8

        Rectangle {
            implicitWidth: 28
            implicitHeight: 28
            radius: 14
            color: Qt.lighter(Theme.lightCoral, 1.1)

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: 16
                color: Theme.primary
            }
        }

        ColumnLayout {
            id: value

            spacing: 5

            AppText {
                Layout.fillWidth: true
                text: root.title + ": "
                size: 12
                bold: true
                color: Theme.primary
                maximumLineCount: 1
            }

            AppText {
                Layout.fillWidth: true
                visible: value.children.length === 2
                text: root.subTitle
                size: 12
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
        }
    }
}
