import QtQuick
import QtQuick.Templates as T
import DodoRAV.Kit

// A slim scroll bar that shows whenever there is something to scroll.
T.ScrollBar {
    id: root

    implicitWidth: 10
    implicitHeight: 10
    padding: 2
    minimumSize: 0.08
    hoverEnabled: true
    visible: enabled && size > 0 && size < 0.999

    contentItem: Rectangle {
        radius: 3
        color: Theme.darkText
        opacity: root.pressed ? 0.55 : root.hovered ? 0.4 : 0.2
    }
}
