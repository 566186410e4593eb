import QtQuick
import DodoRAV.Kit

// An HTML fragment with its emphasis and line breaks. Nothing that it refers to is loaded.
AppText {
    property string html
    // An Arabic sentence reads from the right even when it starts with a Latin name.
    readonly property string directionMark: Strings.rtl && /^[^\u0600-\u06FF]*[A-Za-z][^]*[\u0600-\u06FF]/.test(html) ? "\u200F" : ""

    text: directionMark + Html.toStyledText(html)
    textFormat: Text.StyledText
}
