import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A pop-up card headed by the warning picture.
AppPopup {
    Picture {
        Layout.alignment: Qt.AlignHCenter
        name: "warning_image"
        size: 60
    }
}
