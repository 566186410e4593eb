import QtQuick
import DodoRAV.Kit

// Removes a row's line. The keyboard has the Delete key for that.
IconButton {
    objectName: "removeLine"
    text: Strings.valueOf("remove_line")
    picture: "pos_delete_icon"
    tinted: false
    size: 30
    padding: 3
    focusPolicy: Qt.NoFocus
}
