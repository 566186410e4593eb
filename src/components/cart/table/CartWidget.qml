import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The lines of a cart in a white card, as the window's orientation asks. An empty cart shows nothing.
Surface {
    id: root

    required property CartController controller
    property alias maximumListHeight: landscape.maximumListHeight
    property bool dimsWhenReadOnly: true
    readonly property bool isLandscape: Window.width > Window.height
    readonly property AppListView list: isLandscape ? landscape.list : portrait.list

    function focusFirstRow() {
        list.focusFirstRow();
    }

    function scrollBy(distance: real) {
        const end = list.originY + list.contentHeight - list.height;
        list.contentY = Math.max(list.originY, Math.min(end, list.contentY + distance));
    }

    objectName: "cart"
    implicitHeight: controller.isEmpty ? 0 : (isLandscape ? landscape.implicitHeight : portrait.implicitHeight) + 8
    visible: !controller.isEmpty
    radius: 10
    opacity: controller.readOnly && dimsWhenReadOnly ? 0.5 : 1
    Layout.fillWidth: true

    BaseCartWidget {
        id: landscape

        anchors.fill: parent
        anchors.margins: 4
        visible: root.isLandscape
        controller: root.controller
    }

    PortraitCartTable {
        id: portrait

        x: 4
        y: 4
        width: root.width - 8
        visible: !root.isLandscape
        controller: root.controller
    }
}
