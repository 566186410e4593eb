pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.Home

// A module's card: its header above a row of its features.
Surface {
    id: root

    required property string title
    required property string picture
    required property bool hasPage
    required property var features

    signal headerClicked
    signal featureClicked(string featureId)

    implicitHeight: header.height + row.height + 16
    radius: 10
    elevation: 3

    ModuleHeaderWidget {
        id: header

        objectName: "moduleHeader"
        width: root.width
        radius: root.radius
        text: root.title
        picture: root.picture
        interactive: root.hasPage
        onClicked: root.headerClicked()
    }

    Row {
        id: row

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.top: header.bottom
        anchors.topMargin: 10
        height: 120

        Repeater {
            id: buttons

            model: root.features

            FeatureButtonWidget {
                required property var modelData

                objectName: modelData.id
                // Narrower where they would not all fit.
                width: Math.min(108, (root.width - 16) / buttons.count)
                height: row.height
                text: modelData.title
                picture: modelData.picture
                onClicked: root.featureClicked(modelData.id)
            }
        }
    }
}
