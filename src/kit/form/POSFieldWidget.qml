import QtQuick
import DodoRAV.Kit

// A form row for a text that must be given.
LabelledTextField {
    required property RequiredTextField field

    text: field.text
    errorText: field.errorText
    onTextEdited: field.setText(text)
}
