import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A text in a table of items. Its column takes the given `share` of the free width.
AppText {
    property int share: 1
    property bool isHeading: false

    size: isHeading ? 11 : 12
    bold: isHeading
    color: isHeading ? Theme.darkGrey : Theme.darkText
    maximumLineCount: 2
    verticalAlignment: Text.AlignVCenter
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: share
}
