import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

// The row of a landscape sale screen: the side panel, 30% of the width, beside the main panel. The main panel needs 710
// and the item list 400, so a narrower window scrolls sideways. Its children anchor to each other, as wide as it says.
Flickable {
    id: root

    readonly property real sideWidth: Math.max(400, Math.round(0.3 * contentWidth))
    readonly property real mainWidth: contentWidth - sideWidth

    objectName: "panels"
    contentWidth: Math.max(width, 710 + 400)
    contentHeight: height
    // Mirrored, the side panel stands at the right end.
    contentX: Strings.rtl ? contentWidth - width : 0
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    clip: interactive
    ScrollBar.horizontal: ScrollBar {
        policy: root.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
}
