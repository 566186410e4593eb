import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// An underlined text button at the end of its line.
FlatButton {
    font.underline: true
    Layout.alignment: Qt.AlignRight
}
