import QtQuick
import DodoRAV.Kit

// The cross in a dialog's top end corner.
IconButton {
    objectName: "closeDialog"
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.margins: 6
    text: Strings.valueOf("close")
    iconName: "close"
}
