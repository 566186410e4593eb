import QtQuick
import DodoRAV.Kit

// A centred text cell of a table, drawn at 10 and shrunk down to 7 to fit its `maximumLineCount`. Text of more than one
// line breaks only between its words, so that a word shrinks rather than being split.
AppText {
    size: 10
    maximumLineCount: 1
    wrapMode: maximumLineCount > 1 ? Text.WordWrap : Text.NoWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: 7
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
