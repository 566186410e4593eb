import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The page frame: an app bar, the body, and optionally a bottom bar and a floating button. Its children are the body.
ViewFrame {
    id: root

    default property alias body: bodyArea.data
    // One item or a list, stacked. As in any layout, they widen with `Layout.fillWidth`.
    property alias appBar: topArea.data
    property alias bottomBar: bottomArea.data
    property alias floatingButton: floatingArea.data
    // On the end of the bottom bar, which leaves room for it, rather than over the body.
    property bool docksFloatingButton: false
    property color backgroundColor: Theme.white

    Rectangle {
        anchors.fill: parent
        color: root.backgroundColor
    }

    AppUnFocusWidget {}

    ColumnLayout {
        id: topArea

        z: 1
        width: root.width
        spacing: 0
    }

    Item {
        id: bodyArea

        anchors.top: topArea.bottom
        anchors.bottom: bottomArea.top
        width: root.width
    }

    ColumnLayout {
        id: bottomArea

        anchors.bottom: parent.bottom
        width: root.width
        spacing: 0
    }

    Row {
        id: floatingArea

        z: 2
        anchors.right: parent.right
        anchors.bottom: bottomArea.top
        anchors.rightMargin: root.docksFloatingButton ? 8 : 16
        anchors.bottomMargin: root.docksFloatingButton ? -(bottomArea.height + height) / 2 : 16
    }
}
