import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// Wrapping plain text that the user can select and copy.
TextEdit {
    readOnly: true
    selectByMouse: true
    color: Theme.darkText
    selectionColor: Theme.lightCoral
    selectedTextColor: Theme.darkText
    font.pixelSize: 14
    font.weight: Font.Medium
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    horizontalAlignment: TextEdit.AlignLeft
    Layout.fillWidth: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
