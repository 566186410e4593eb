import QtQuick
import DodoRAV.Kit

// A label over its value, as a row of a details screen. `subtitleContent` shows an item in place of the value.
CustomListTile {
    property string label
    property string value

    title: label
    subtitle: value || " "
    verticalDensity: 4
    interactive: false
    hasDivider: true
    titleLabel.size: 14
    titleLabel.color: Theme.grey
    subtitleLabel.bold: true
    subtitleLabel.color: Theme.darkText
}
