import QtQuick
import DodoRAV.Kit

// A symbol of the icon font, by its name. Those that point along the line are mirrored in a right-to-left layout.
Text {
    id: root

    property string name
    property int size: 24
    property bool directional: /^(arrow_(back|forward)|chevron_|keyboard_arrow_(left|right)|navigate_|(send|undo|redo|logout|login|backspace|exit_to_app)$)/.test(name)

    width: size
    height: size
    text: name
    textFormat: Text.PlainText
    color: Theme.darkText
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    transform: Scale {
        origin.x: root.width / 2
        xScale: root.directional && root.LayoutMirroring.enabled ? -1 : 1
    }
    Accessible.ignored: true
}
