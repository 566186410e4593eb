import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A feature on its module's card: a picture in a box, with the title under it.
Pressable {
    id: root

    property string picture

    verticalPadding: 6
    horizontalPadding: 2
    radius: 10

    contentItem: ColumnLayout {
        spacing: 6

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            implicitHeight: 50
            radius: 10
            color: Qt.alpha(Theme.lightCoral, 0.35)

            Picture {
                anchors.centerIn: parent
                name: root.picture
                size: 28
                tint: Theme.primary
            }
        }

        AppText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.text
            size: 12
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 3
            Accessible.ignored: true
        }
    }
}
