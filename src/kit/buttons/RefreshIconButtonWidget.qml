import QtQuick
import DodoRAV.Kit

// The button that loads something again.
IconButton {
    objectName: "refresh"
    text: Strings.valueOf("refresh")
    picture: "sync_icon"
    color: Theme.primary
    size: Window.width > Window.height ? 26 : 22
}
