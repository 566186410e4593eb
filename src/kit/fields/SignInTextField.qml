import QtQuick
import DodoRAV.Kit

// The sign-in field: a tinted picture in front, and a hint that turns small and red with `hasError`.
PrimaryTextFormField {
    id: root

    property string picture
    // Where Enter moves the focus to.
    property Item nextField

    color: Theme.primary
    font.weight: Font.Bold
    placeholderTextColor: hasError ? Theme.red : Theme.lightCoral
    placeholderSize: hasError ? 10 : 14
    restingColor: Qt.alpha(Theme.lightCoral, 0.45)
    underlineWidth: activeFocus ? 2 : hasError ? 1.5 : 1
    prefixGap: 30
    bottomPadding: 13 + footHeight
    onAccepted: {
        focus = false;
        nextField?.forceActiveFocus(Qt.TabFocusReason);
    }

    prefix: Picture {
        width: 20
        height: 20
        name: root.picture
        tint: Theme.primary
    }
}
