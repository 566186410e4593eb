pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The choice of the company that a document is asked for.
AppBottomSheet {
    id: root

    required property ItemSelectorController controller

    title: Strings.valueOf("company")
    Keys.onDownPressed: list.takeFocus()

    AppListView {
        id: list

        Layout.fillWidth: true
        // As wide as the other sheets' content on a wide window, under the title.
        Layout.maximumWidth: 600
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: Math.min(48 * root.controller.itemCount, 0.6 * root.height)
        model: root.controller.rows

        delegate: SelectorTile {
            onClicked: root.controller.pick(index)
        }
    }
}
