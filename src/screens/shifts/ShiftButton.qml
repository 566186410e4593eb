import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The button that opens or closes a shift.
AppRoundedLoadingButton {
    Layout.alignment: Qt.AlignHCenter
    Layout.maximumWidth: Window.width > Window.height || Window.width > 650 ? 0.3 * Window.width : Window.width
}
