import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The list row: an optional leading item, a title, an optional subtitle and an optional trailing item.
Pressable {
    id: root

    property string title
    property string subtitle
    property alias leading: leadingRow.data
    property alias trailing: trailingRow.data
    // Shown in place of the subtitle's text.
    property alias subtitleContent: subtitleRow.data
    // For styling: `titleLabel.bold: true`.
    readonly property alias titleLabel: titleText
    readonly property alias subtitleLabel: subtitleText
    property bool dense: false
    // From -4 to 4; each vertical step is 4 pixels of height, each horizontal one 2 pixels of the gap beside the texts.
    property int verticalDensity: 0
    property int horizontalDensity: 0
    property bool selected: false
    property color color: "transparent"
    property color selectedTileColor: color
    property color focusColor: Theme.focus
    property bool hasDivider: false
    property real dividerIndent: 0
    // The colour for icons in the leading and trailing places.
    readonly property color iconColor: !enabled ? Theme.disabled : selected ? Theme.primary : Theme.icon

    implicitWidth: frame.titleStart + Math.ceil(Math.max(titleText.implicitWidth, subtitleText.implicitWidth)) + frame.trailingRoom + leftPadding + rightPadding
    implicitHeight: frame.tileHeight + topPadding + bottomPadding
    horizontalPadding: 16
    focusRingColor: "transparent"
    Layout.fillWidth: true
    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.selected: selected

    background: Rectangle {
        radius: root.radius
        color: root.selected ? root.selectedTileColor : root.color

        Rectangle {
            anchors.fill: parent
            visible: root.activeFocus
            radius: root.radius
            color: root.focusColor
        }

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
            visible: root.hasDivider
            indent: root.dividerIndent
        }
    }

    Item {
        id: frame

        readonly property bool hasSubtitle: root.subtitle !== "" || subtitleRow.width > 0
        readonly property real titleGap: 15 + 2 * root.horizontalDensity
        readonly property real titleStart: leadingRow.width > 0 ? Math.max(16, leadingRow.width) + titleGap : 0
        readonly property real trailingRoom: trailingRow.width > 0 ? Math.max(32, trailingRow.width + titleGap) : 0
        readonly property real defaultHeight: (hasSubtitle ? 72 : 56) - (root.dense ? 8 : 0) + 4 * root.verticalDensity
        readonly property real subtitleHeight: subtitleRow.width > 0 ? subtitleRow.height : subtitleText.height

        // Two lines sit on fixed baselines and are pushed apart where they overlap. If they then leave the tile, they
        // are stacked and the tile grows.
        readonly property real titleTop: (root.dense ? 28 : 32) - titleText.baselineOffset
        readonly property real subtitleTop: (root.dense ? 48 : 52) - subtitleText.baselineOffset + 2 * root.verticalDensity
        readonly property real shift: Math.max(0, titleTop + titleText.height - subtitleTop) / 2
        readonly property bool isStacked: titleTop - shift < 5 || subtitleTop + shift + subtitleHeight + 5 > defaultHeight
        readonly property real textHeight: titleText.height + (hasSubtitle ? subtitleHeight : 0) + 10
        readonly property real tileHeight: !hasSubtitle ? Math.max(defaultHeight, textHeight) : isStacked ? textHeight : defaultHeight

        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        height: root.availableHeight

        Row {
            id: leadingRow

            anchors.left: parent.left
            y: frame.height > 72 ? 16 : Math.min(16, (frame.height - height) / 2)
        }

        AppText {
            id: titleText

            anchors.left: parent.left
            anchors.leftMargin: frame.titleStart
            y: Math.round(!frame.hasSubtitle ? (frame.height - height) / 2 : frame.isStacked ? 5 : frame.titleTop - frame.shift)
            width: frame.width - frame.titleStart - frame.trailingRoom
            text: root.title
            size: root.dense ? 13 : 16
            color: !root.enabled ? Theme.disabled : root.selected ? Theme.primary : Theme.darkText
            Accessible.ignored: true
        }

        AppText {
            id: subtitleText

            anchors.left: titleText.left
            y: Math.round(frame.isStacked ? titleText.height + 5 : frame.subtitleTop + frame.shift)
            width: titleText.width
            visible: subtitleRow.width === 0
            text: root.subtitle
            size: root.dense ? 12 : 14
            color: !root.enabled ? Theme.disabled : root.selected ? Theme.primary : Theme.darkGrey
            Accessible.ignored: true
        }

        Row {
            id: subtitleRow

            anchors.left: titleText.left
            y: subtitleText.y
        }

        Row {
            id: trailingRow

            anchors.right: parent.right
            y: frame.height > 72 ? 16 : (frame.height - height) / 2
        }
    }
}
