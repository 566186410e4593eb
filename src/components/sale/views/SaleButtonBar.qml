import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The strip at the foot of a sale screen. Its children share its width.
Rectangle {
    id: root

    default property alias buttons: row.data
    // Kept free for a docked floating button.
    property real endInset: 0
    readonly property bool isLandscape: Window.width > Window.height

    implicitHeight: 64
    color: isLandscape ? Theme.lightGrey : Theme.pageGrey
    Layout.fillWidth: true
    Component.onCompleted: {
        for (const button of Array.from(row.children)) {
            button.Layout.fillWidth = true;
            button.Layout.maximumWidth = isLandscape ? 240 : Infinity;
            button.Layout.alignment = Qt.AlignCenter;
        }
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        anchors.rightMargin: 12 + root.endInset
        spacing: 10
    }
}
