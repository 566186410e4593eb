pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Diagnostics

// The rows of one table, under a chooser of its columns.
AppDirectionalScaffold {
    id: root

    required property TableViewerController controller
    readonly property bool hasRows: controller.rows.count > 0
    readonly property int columnCount: controller.headings.length
    readonly property real cellWidth: Math.max(170, width / Math.max(1, columnCount))
    property bool showsChooser: false

    appBar: CustomAppBar {
        title: root.controller.tableName
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FlatButton {
            objectName: "chooseColumns"
            visible: root.hasRows
            text: Strings.valueOf("choose_columns")
            trailingIconName: root.showsChooser ? "expand_less" : "expand_more"
            onClicked: root.showsChooser = !root.showsChooser
        }

        ScrollColumn {
            Layout.fillWidth: true
            Layout.maximumHeight: root.height / 3
            visible: root.showsChooser
            padding: 8

            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: root.controller.columns

                    AppCheckBox {
                        required property int index
                        required property string name
                        required property bool isShown

                        objectName: "column"
                        text: name
                        value: isShown
                        onFlipped: value => root.controller.showColumn(index, value)
                    }
                }
            }
        }

        Flickable {
            id: sideways

            Layout.fillWidth: true
            Layout.fillHeight: true
            // Column names and values are written from left to right in every language.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            contentWidth: root.hasRows ? Math.max(width, root.columnCount * root.cellWidth) : width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.horizontal: AppScrollBar {}
            Keys.onLeftPressed: contentX = Math.max(0, contentX - root.cellWidth)
            Keys.onRightPressed: contentX = Math.min(contentWidth - width, contentX + root.cellWidth)

            TableViewerRow {
                id: heading

                visible: root.hasRows
                cells: root.controller.headings
                cellWidth: root.cellWidth
                isHeading: true
            }

            PagedListView {
                anchors.fill: parent
                anchors.topMargin: heading.height
                focus: true
                paging: root.controller.rows
                emptyText: Strings.valueOf("table_is_empty")
                ScrollBar.vertical: AppScrollBar {
                    parent: sideways
                    anchors.right: parent.right
                    height: parent.height
                }

                delegate: TableViewerRow {
                    objectName: "row"
                    height: 36
                    cellWidth: root.cellWidth
                }
            }
        }
    }
}
