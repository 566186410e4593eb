import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import DodoRAV.Kit

// A framed field for several lines of text. Tab leaves it.
T.TextArea {
    id: root

    property int minimumLines: 3
    property bool hasError: false

    signal textEdited

    implicitWidth: 200
    implicitHeight: Math.max(contentHeight, minimumLines * 18) + topPadding + bottomPadding
    padding: 12
    color: enabled ? Theme.darkText : Theme.darkGrey
    font.pixelSize: 14
    font.weight: Font.Medium
    selectionColor: Theme.lightCoral
    selectedTextColor: Theme.darkText
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    horizontalAlignment: TextEdit.AlignLeft
    cursorDelegate: TextCursor {}
    Layout.fillWidth: true
    Accessible.name: placeholderText
    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    onTextChanged: {
        if (activeFocus)
            textEdited();
    }

    background: Rectangle {
        radius: 8
        color: Theme.white
        border.color: root.activeFocus ? Theme.primary : root.hasError ? Theme.red : Theme.divider
        border.width: root.activeFocus ? 2 : 1
    }

    AppText {
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: Theme.hint
        Accessible.ignored: true
    }
}
