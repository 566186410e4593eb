import QtQuick
import DodoRAV.Kit

// The plain form field: a dark bold label over a light grey line. Enter ends the editing.
PrimaryTextFormField {
    labelColor: Theme.darkText
    labelSize: 16
    restingColor: enabled ? Theme.lightGrey : Theme.darkGrey
    underlineWidth: activeFocus || !enabled ? 2 : 1
    onAccepted: focus = false
}
