import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import DodoRAV.Kit

// A borderless field for several lines, which scrolls when they do not fit. Its owner keeps the text.
Flickable {
    id: root

    property string text
    property alias placeholderText: area.placeholderText
    // Above 0, limits the text.
    property int maxLength: 0
    // Above 0, limits the lines that the text breaks into; the breaks beyond them become blanks.
    property int maxLines: 0
    property bool bold: false
    readonly property alias editor: area

    signal edited(string text)

    implicitHeight: area.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}
    Layout.fillWidth: true
    onTextChanged: {
        if (area.text !== text)
            area.text = text;
    }

    T.TextArea.flickable: AppTextArea {
        id: area

        minimumLines: 1
        padding: 4
        background: null
        font.weight: root.bold ? Font.Bold : Font.Medium
        onTextEdited: {
            const excess = root.maxLength > 0 ? length - root.maxLength : 0;
            const breaks = text.split("\n");
            if (excess > 0) {
                remove(Math.max(0, cursorPosition - excess), Math.max(excess, cursorPosition));
            } else if (root.maxLines > 0 && breaks.length > root.maxLines) {
                const cursor = cursorPosition;
                text = breaks.slice(0, root.maxLines).join("\n") + " " + breaks.slice(root.maxLines).join(" ");
                cursorPosition = cursor;
            } else if (text !== root.text) {
                root.edited(text);
            }
        }
    }
}
