import QtQuick
import DodoRAV.Components.Forms
import DodoRAV.Kit

// A form row for a number, with its currency at the end. Entering it selects the number, so that typing replaces it.
LabelledTextField {
    id: root

    property string currencyId
    property string currencyTitle

    inputMethodHints: Qt.ImhFormattedNumbersOnly
    onActiveFocusChanged: {
        if (activeFocus)
            selectAll();
    }

    suffix: CurrencyWidget {
        currencyId: root.currencyId
        currencyTitle: root.currencyTitle
        color: Theme.darkGrey
    }
}
