import QtQuick
import DodoRAV.Kit

// The app-bar button that leads to closing the shift.
IconButton {
    objectName: "closeShift"
    text: Strings.valueOf("close_shift")
    picture: "close_shift"
    color: Theme.primary
    size: Window.width > Window.height ? 26 : 22
}
