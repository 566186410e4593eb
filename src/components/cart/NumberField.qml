import QtQuick
import DodoRAV.Kit

// A field for digits and a point whose owner keeps the `value`. One that the owner rewrites as it is typed is selected.
// An Arabic keyboard may type Arabic-Indic digits and the Arabic decimal separator, which the owner reads as well.
PrimaryTextFormField {
    id: root

    property string value

    signal edited(string text)

    text: value
    labelSize: 13
    font.weight: Font.Bold
    font.pixelSize: 15
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    restingColor: enabled ? Theme.lightCoral : Theme.lightGrey
    validator: RegularExpressionValidator {
        regularExpression: /[0-9٠-٩۰-۹.٫]*/
    }
    onTextEdited: {
        const typed = text;
        edited(typed);
        if (value !== typed) {
            text = Qt.binding(() => root.value);
            selectAll();
        }
    }
    onActiveFocusChanged: {
        if (activeFocus)
            selectAll();
    }
    onReleased: {
        if (Number(text) === 0)
            selectAll();
    }
}
