import QtQuick
import DodoRAV.Kit

// A row of the POS drawer, led by an icon or a picture.
CustomListTile {
    id: root

    property string iconName
    property string picture
    property color tint: Theme.primary

    titleLabel.size: 14

    leading: Item {
        width: 24
        height: 24

        Icon {
            anchors.centerIn: parent
            name: root.iconName
            color: root.tint
        }

        Picture {
            anchors.fill: parent
            name: root.picture
            tint: root.tint
        }
    }
}
