import QtQuick
import DodoRAV.Components.Forms

// A form row that only shows an amount, which its owner gives as `text`.
AmountTextField {
    enabled: false
}
