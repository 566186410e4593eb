import QtQuick
import QtQuick.Controls.Material
import DodoRAV.Kit

// The one window: the stack of pages and dialogs, mirrored in a right-to-left language.
ApplicationWindow {
    width: 400
    height: 800
    minimumWidth: 360
    minimumHeight: 560
    title: "DodoRAV"
    color: "white"

    Material.theme: Material.Light
    Material.primary: "#EB5333"
    Material.accent: "#EB5333"
    Material.background: "white"

    LayoutMirroring.enabled: Strings.rtl
    LayoutMirroring.childrenInherit: true

    ViewStack {
        anchors.fill: parent
        focus: true
    }
}
