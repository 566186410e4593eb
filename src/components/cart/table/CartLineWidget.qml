import QtQuick
import DodoRAV.Kit

// A centred text cell of a table, which shrinks to fit its `maximumLineCount`.
AppText {
    size: 13
    maximumLineCount: 1
    wrapMode: maximumLineCount > 1 ? Text.Wrap : Text.NoWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: 9
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
