import QtQuick
import DodoRAV.Kit

// A centred message that the user can select and copy.
SelectableText {
    objectName: "errorMessage"
    padding: 8
    font.weight: Font.Bold
    horizontalAlignment: TextEdit.AlignHCenter
    verticalAlignment: TextEdit.AlignVCenter
    Accessible.role: Accessible.AlertMessage
}
