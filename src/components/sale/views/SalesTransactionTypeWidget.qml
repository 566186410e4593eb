pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import DodoRAV.Kit

// The box whose `text` is the sale type, which opens a menu of the types. Not `enabled`, it is dimmed.
Pressable {
    id: root

    property var titles: []
    property int selectedIndex: -1

    signal chosen(int index)

    objectName: "saleType"
    implicitWidth: 190
    implicitHeight: 44
    horizontalPadding: 12
    radius: 10
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.ComboBox
    onClicked: menu.visible = !menu.visible
    onEnabledChanged: menu.close()

    background: Surface {
        radius: root.radius
        elevation: 1
    }

    contentItem: RowLayout {
        AppText {
            Layout.fillWidth: true
            text: root.text
            bold: true
            color: Theme.primary
            maximumLineCount: 1
            Accessible.ignored: true
        }

        Icon {
            name: "arrow_drop_down"
            color: Theme.primary
        }
    }

    T.Popup {
        id: menu

        y: root.height + 2
        width: root.width
        height: Math.min(200, 44 * root.titles.length)
        margins: 4
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onOpened: rows.focusFirstRow()

        Surface {
            anchors.fill: parent
            radius: root.radius
            elevation: 4
        }

        AppListView {
            id: rows

            anchors.fill: parent
            LayoutMirroring.enabled: Strings.rtl
            LayoutMirroring.childrenInherit: true
            model: root.titles

            delegate: AppCheckBox {
                required property int index
                required property string modelData

                objectName: "saleTypeRow"
                width: rows.width
                height: 44
                horizontalPadding: 12
                radius: root.radius
                text: modelData
                value: index === root.selectedIndex
                onClicked: {
                    menu.close();
                    root.chosen(index);
                }
            }
        }
    }
}
