pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The selector of a short list of texts.
AdaptiveDialog {
    id: root

    required property ItemSelectorController controller

    spacing: 5
    Keys.onDownPressed: list.takeFocus()

    FlatButton {
        objectName: "cancel"
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 14
        visible: root.isSheet
        text: Strings.valueOf("cancel").toUpperCase()
        onClicked: root.controller.close()
    }

    AppListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: !root.isSheet ? 0 : root.controller.itemCount > 2 ? 230 : 100
        model: root.controller.rows

        delegate: SelectorTile {
            horizontalPadding: 30
            dividerIndent: 30
            onClicked: root.controller.pick(index)
        }
    }
}
