import QtQuick

// Dims its child and keeps the pointer and the focus from it while `disabled`. It is as large as that child asks.
Item {
    id: root

    default property alias content: holder.data
    property bool disabled: false
    property real disabledOpacity: 0.5

    signal disabledTapped

    implicitWidth: holder.children[0]?.implicitWidth ?? 0
    implicitHeight: holder.children[0]?.implicitHeight ?? 0

    Item {
        id: holder

        anchors.fill: parent
        enabled: !root.disabled
        opacity: root.disabled ? root.disabledOpacity : 1
    }

    MouseArea {
        anchors.fill: parent
        visible: root.disabled
        onClicked: root.disabledTapped()
    }
}
