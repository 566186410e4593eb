import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A text that can be selected and copied, but not changed.
TextEdit {
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    horizontalAlignment: TextEdit.AlignLeft
    color: Theme.darkText
    selectionColor: Theme.lightCoral
    selectedTextColor: Theme.darkText
    font.pixelSize: 14
    Layout.fillWidth: true
}
