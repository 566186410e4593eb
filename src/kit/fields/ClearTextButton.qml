import QtQuick
import DodoRAV.Kit

// The amber cross that empties a field.
IconButton {
    objectName: "clearText"
    text: Strings.valueOf("clear")
    iconName: "close"
    size: 20
    padding: 6
    color: Theme.amber
    endsEditing: false
    focusPolicy: Qt.NoFocus
}
