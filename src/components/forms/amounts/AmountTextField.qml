import QtQuick
import DodoRAV.Components.Forms
import DodoRAV.Kit

// A form row for a number, with its currency at the end. Entering it selects the number, so that typing replaces it.
LabelledTextField {
    id: root

    property string currencyId
    property string currencyTitle
    // On, not only the tap that enters the field selects the number.
    property bool selectsOnEveryTap: false
    property bool isBeingEntered: false

    inputMethodHints: Qt.ImhFormattedNumbersOnly
    onActiveFocusChanged: {
        isBeingEntered = activeFocus && focusReason === Qt.MouseFocusReason;
        if (activeFocus)
            selectAll();
    }
    onReleased: {
        if (isBeingEntered || selectsOnEveryTap)
            selectAll();
        isBeingEntered = false;
    }

    suffix: CurrencyWidget {
        currencyId: root.currencyId
        currencyTitle: root.currencyTitle
        color: Theme.darkGrey
    }
}
