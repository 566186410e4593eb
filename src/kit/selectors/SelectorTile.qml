import QtQuick
import DodoRAV.Kit

// A row of a selector, as the delegate of a list of SelectorRow records.
CustomListTile {
    id: root

    required property int index
    required property string picture
    required property string initials
    required property bool hasDetails
    required title
    required subtitle
    required selected
    readonly property color textColor: selected ? Theme.white : Theme.darkText

    signal detailsClicked

    objectName: "selectorRow"
    width: ListView.view?.width ?? 0
    dense: true
    horizontalPadding: 20
    selectedTileColor: Theme.amber
    focusColor: Theme.amber
    focusRingColor: selected ? Theme.darkText : "transparent"
    hasDivider: true
    dividerIndent: 15
    titleLabel.size: 14
    titleLabel.bold: true
    titleLabel.color: textColor
    subtitleLabel.size: 14
    subtitleLabel.color: textColor

    leading: [
        Image {
            visible: root.picture !== ""
            width: 24
            height: 17
            source: root.picture
            fillMode: Image.PreserveAspectFit
        },
        InitialsAvatar {
            visible: root.initials !== ""
            initials: root.initials
        }
    ]

    trailing: IconButton {
        objectName: "rowDetails"
        visible: root.hasDetails
        text: Strings.valueOf("details")
        iconName: "info_outline"
        size: 22
        color: root.selected || root.activeFocus ? Theme.white : Theme.primary
        onClicked: root.detailsClicked()
    }
}
