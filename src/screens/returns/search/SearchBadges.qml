pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit

// The sort and the filters in use, as badges that wrap onto as many lines as they need.
Item {
    id: root

    property alias criteria: badges.model

    signal badgeClicked(int index)

    implicitHeight: flow.height

    Flow {
        id: flow

        readonly property real lineWidth: Array.from(children).reduce((sum, child) => sum + child.implicitWidth + spacing, 0)

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(lineWidth, root.width)
        spacing: 4

        Repeater {
            id: badges

            Pressable {
                id: badge

                required property int index
                required property string modelData

                objectName: "badge"
                width: Math.min(implicitWidth, root.width)
                horizontalPadding: 12
                verticalPadding: 6
                radius: height / 2
                text: modelData
                onClicked: root.badgeClicked(index)

                background: Rectangle {
                    radius: badge.radius
                    color: Theme.primary
                }

                contentItem: AppText {
                    text: badge.text
                    size: 12
                    bold: true
                    color: Theme.white
                    wrapMode: Text.NoWrap
                    maximumLineCount: 1
                }
            }
        }
    }
}
