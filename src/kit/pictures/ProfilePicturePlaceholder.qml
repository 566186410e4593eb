import QtQuick
import DodoRAV.Kit

// The round avatar of a user without a picture.
Item {
    id: root

    property real size: 48

    implicitWidth: size + 5
    implicitHeight: size

    Picture {
        anchors.right: parent.right
        name: "Avatar-2"
        size: root.size
    }
}
