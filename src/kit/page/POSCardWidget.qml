import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The white card of the POS screens: an optional title above its children.
AppCard {
    id: root

    property string title
    // On, a wide window leaves a fifth of its width free on each side.
    property bool hasWideMargins: false
    readonly property real sideMargin: hasWideMargins && Window.width > 650 ? 0.2 * Window.width : 0

    horizontalPadding: 14
    verticalPadding: 12
    spacing: 8
    elevation: 1
    Layout.margins: 0
    Layout.leftMargin: sideMargin
    Layout.rightMargin: sideMargin

    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.title
        bold: true
        Accessible.role: Accessible.Heading
    }
}
