import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Kit

// A header cell of a table.
CartLineWidget {
    size: 11
    bold: true
    color: Theme.grey
    maximumLineCount: 2
    wrapMode: Text.WordWrap
    minimumPixelSize: 8
    font.capitalization: Font.AllUppercase
    leftPadding: 2
    rightPadding: 2
}
