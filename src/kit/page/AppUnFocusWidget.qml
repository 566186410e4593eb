import QtQuick

// Lies behind controls; a tap that none of them takes ends the editing of the focused field.
MouseArea {
    anchors.fill: parent
    onClicked: forceActiveFocus(Qt.MouseFocusReason)
}
