import QtQuick
import DodoRAV.Kit

// A form row with a grey label and a switch.
AppToggleButton {
    property string label

    labelOn: label
    titleLabel.color: Theme.darkGrey
}
