import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A filter's date (`text`), or its hint, with a button that clears it. Its owner opens the picker on `clicked`.
ColumnLayout {
    id: root

    property string label
    property string hint
    property string text

    signal clicked
    signal cleared

    visible: enabled || text !== ""
    spacing: 0

    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 10
        visible: text !== ""
        text: root.label
        size: 12
        bold: true
        color: Theme.primary
    }

    CustomListTile {
        objectName: "date"
        title: root.text || root.hint
        titleLabel.size: 12
        titleLabel.bold: root.text !== ""
        titleLabel.color: root.text !== "" ? Theme.darkText : Theme.hint
        verticalDensity: -3
        horizontalPadding: 0
        hasDivider: true
        Accessible.description: root.label
        onClicked: root.clicked()

        trailing: [
            Icon {
                visible: root.enabled && root.text === ""
                name: "calendar_today"
                size: 20
                color: Theme.amber
            },
            ClearTextButton {
                visible: root.enabled && root.text !== ""
                padding: 2
                focusPolicy: Qt.TabFocus
                onClicked: root.cleared()
            }
        ]
    }
}
