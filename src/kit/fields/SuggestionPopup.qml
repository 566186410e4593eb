pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import DodoRAV.Kit

// The list of suggestions under a text field, which keeps the keyboard meanwhile.
T.Popup {
    id: root

    required property PrimaryTextFormField field
    property var suggestions: []
    // Optional texts under each suggestion and at its end.
    property var subtitles: []
    property var notes: []
    property int highlightedIndex: -1
    property bool bold: false

    signal picked(int index)

    // Where the window ends too soon below the field, the list goes over it instead of being pushed onto the field.
    readonly property bool opensAbove: visible
                                       && field.mapToItem(null, 0, field.height).y + height + margins > field.Window.height
    // A list of another width than the field's hangs from the field's start edge.
    x: Strings.rtl ? field.width - width : 0
    y: opensAbove ? -height - 2 : field.height - field.footHeight + 2
    width: field.width
    height: Math.min(200, 49 * suggestions.length)
    margins: 4
    closePolicy: T.Popup.NoAutoClose
    onHighlightedIndexChanged: list.positionViewAtIndex(highlightedIndex, ListView.Center)

    Surface {
        anchors.fill: parent
        radius: 12
        elevation: 4
    }

    AppListView {
        id: list

        anchors.fill: parent
        LayoutMirroring.enabled: Strings.rtl
        LayoutMirroring.childrenInherit: true
        model: root.visible ? root.suggestions : []

        delegate: CustomListTile {
            id: tile

            required property int index
            required property string modelData

            objectName: "suggestion"
            width: list.width
            height: 49
            radius: 12
            title: modelData
            subtitle: root.subtitles[index] ?? ""
            dense: true
            verticalDensity: -4
            titleLabel.size: 14
            titleLabel.bold: root.bold
            titleLabel.maximumLineCount: subtitle === "" ? 2 : 1
            color: index === root.highlightedIndex ? Theme.focus : "transparent"
            focusPolicy: Qt.NoFocus
            endsEditing: false
            onClicked: root.picked(index)

            trailing: AppText {
                text: root.notes[tile.index] ?? ""
                size: 12
            }
        }
    }
}
