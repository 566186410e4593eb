import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The square button of pop-ups, in the primary colour and as wide as its place allows.
AppButton {
    color: Theme.primary
    radius: 0
    elevation: 1
    minimumWidth: Window.width - 32
    Layout.fillWidth: true
}
