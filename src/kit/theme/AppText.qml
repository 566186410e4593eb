import QtQuick
import DodoRAV.Kit

// Plain text that starts at the reading edge, whatever its script. It wraps, and is cut after `maximumLineCount` lines.
Text {
    property int size: 14
    property bool bold: false

    color: Theme.darkText
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Medium
    textFormat: Text.PlainText
    // Only an explicit alignment follows the mirroring of the layout.
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    elide: maximumLineCount < 1000 ? Text.ElideRight : Text.ElideNone
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
