import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Kit

// A header cell of a table, upper-cased, sized like the cells below it and at most two lines.
CartLineWidget {
    bold: true
    color: Theme.grey
    maximumLineCount: 2
    font.capitalization: Font.AllUppercase
    leftPadding: 2
    rightPadding: 2
}
