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
    // Above 0, the most lines that the field shows at once; the text may run on beyond them, and the field scrolls.
    property int maxLines: 0
    property bool bold: false
    readonly property alias editor: area
    readonly property real maxLinesHeight: area.topPadding + area.bottomPadding + maxLines * area.contentHeight / Math.max(1, area.lineCount)

    signal edited(string text)

    implicitHeight: maxLines > 0 ? Math.min(area.implicitHeight, maxLinesHeight) : area.implicitHeight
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
            if (excess > 0)
                remove(Math.max(0, cursorPosition - excess), Math.max(excess, cursorPosition));
            else if (text !== root.text)
                root.edited(text);
        }
    }
}
