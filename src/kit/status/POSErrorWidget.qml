import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A centred message that the user can select and copy.
TextEdit {
    objectName: "errorMessage"
    padding: 8
    readOnly: true
    selectByMouse: true
    color: Theme.darkText
    selectionColor: Theme.lightCoral
    selectedTextColor: Theme.darkText
    font.pixelSize: 14
    font.weight: Font.Bold
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    horizontalAlignment: TextEdit.AlignHCenter
    verticalAlignment: TextEdit.AlignVCenter
    Layout.fillWidth: true
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text
}
