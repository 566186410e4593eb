import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A labelled box with a value, which shares its row equally with its neighbours. A child stands in the value's place.
ColumnLayout {
    id: root

    default property alias valueView: box.data
    property string label
    property string value
    property bool isFilled: value !== ""
    property alias interactive: box.interactive

    signal clicked

    spacing: 4
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop

    AppText {
        Layout.fillWidth: true
        text: root.label
        size: 12
        color: Theme.darkGrey
        maximumLineCount: 1
    }

    Pressable {
        id: box

        Layout.fillWidth: true
        text: root.value
        padding: 9
        radius: 8
        interactive: false
        onClicked: root.clicked()

        background: Rectangle {
            radius: 8
            color: root.isFilled ? Theme.lightGrey : Theme.pageGrey
            border.color: Theme.grey
        }

        contentItem: AppText {
            text: root.value || " "
            size: 13
            bold: true
            maximumLineCount: 2
        }
    }
}
