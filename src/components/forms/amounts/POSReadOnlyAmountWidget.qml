import QtQuick
import DodoRAV.Components.Forms
import DodoRAV.Kit

// A form row that only shows an amount, which its owner gives as `text`.
AmountTextField {
    enabled: false
}
