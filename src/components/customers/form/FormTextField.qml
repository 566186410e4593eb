import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The text field of a FormField. Enter moves on to the next one.
LabelledTextField {
    required property FormField field

    enabled: !field.isLocked
    opacity: enabled ? 1 : 0.6
    readOnly: field.isLocked
    text: field.text
    errorText: field.error
    isMandatory: field.isMandatory
    maxLength: field.isLocked ? 0 : field.maxLength
    markColor: Theme.red
    inputMethodHints: field.isNumeric ? Qt.ImhPreferNumbers : Qt.ImhNone
    onTextEdited: field.setText(text)
    onAccepted: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
    Component.onCompleted: cursorPosition = readOnly ? 0 : length
}
