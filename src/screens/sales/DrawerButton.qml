import QtQuick
import DodoRAV.Kit

// The app-bar button that opens the side menu.
IconButton {
    objectName: "drawer"
    padding: 10
    text: Strings.valueOf("menu")
    iconName: "menu"
}
