import QtQuick
import DodoRAV.Kit

// The blinking cursor of a text field, in the primary colour.
Rectangle {
    id: root

    readonly property var field: parent
    readonly property int position: field?.cursorPosition ?? 0

    width: 2
    color: Theme.primary
    visible: field !== null && field.activeFocus && !field.readOnly && field.selectedText === ""
    onPositionChanged: {
        opacity = 1;
        if (blink.running)
            blink.restart();
    }
    onVisibleChanged: opacity = 1

    Timer {
        id: blink

        interval: 530
        repeat: true
        running: root.visible
        onTriggered: root.opacity = 1 - root.opacity
    }
}
