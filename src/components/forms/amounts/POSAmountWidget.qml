import QtQuick
import DodoRAV.Components.Forms

// A form row for an amount.
AmountTextField {
    required property AmountField field

    text: field.text
    errorText: field.errorText
    onTextEdited: field.edit(text)
    onAccepted: field.submit()
}
