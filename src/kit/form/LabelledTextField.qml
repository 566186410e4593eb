import QtQuick
import DodoRAV.Kit

// A form row: a bold label that stays above the text, and a divider.
PrimaryTextFormField {
    isLabelRaised: true
    labelColor: Theme.darkText
    restingColor: Theme.divider
    topPadding: 24
}
