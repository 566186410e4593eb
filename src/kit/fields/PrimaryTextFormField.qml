import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import DodoRAV.Kit

// The underlined text field: a label that floats above the text, an error line, and room for an item at each end.
T.TextField {
    id: root

    property string label
    property color labelColor: Theme.grey
    property int labelSize: 12
    property bool isMandatory: false
    property color markColor: labelColor
    property int placeholderSize: font.pixelSize
    property string errorText
    property bool hasError: errorText !== ""
    // Above 0, limits the text and shows a counter.
    property int maxLength: 0
    property color restingColor: Theme.lightCoral
    property color underlineColor: activeFocus ? Theme.primary : hasError ? Theme.red : restingColor
    property real underlineWidth: activeFocus ? 2 : 1
    property alias prefix: prefixRow.data
    property alias suffix: suffixRow.data
    property real prefixGap: 12
    // Free at both ends, for a field that has a box around it.
    property real inset: 0
    property bool isLabelRaised: activeFocus || length > 0 || preeditText !== ""

    readonly property real startRoom: inset + (prefixRow.width > 0 ? prefixRow.width + prefixGap : 0)
    readonly property real endRoom: inset + (suffixRow.width > 0 ? suffixRow.width + 4 : 0)
    readonly property real footHeight: errorText !== "" || maxLength > 0 ? foot.implicitHeight + 4 : 0

    implicitWidth: 200
    implicitHeight: topPadding + 24 + bottomPadding
    topPadding: label !== "" ? 22 : 10
    bottomPadding: 8 + footHeight
    leftPadding: LayoutMirroring.enabled ? endRoom : startRoom
    rightPadding: LayoutMirroring.enabled ? startRoom : endRoom
    color: enabled ? Theme.darkText : Theme.darkGrey
    font.pixelSize: 14
    font.weight: Font.Medium
    placeholderTextColor: Theme.hint
    selectionColor: Theme.lightCoral
    selectedTextColor: Theme.darkText
    selectByMouse: true
    maximumLength: maxLength > 0 ? maxLength : 32767
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    cursorDelegate: TextCursor {}
    Layout.fillWidth: true
    Accessible.name: label || placeholderText
    Accessible.description: errorText

    background: Item {
        Rectangle {
            y: root.height - root.footHeight - height
            width: root.width
            height: root.underlineWidth
            color: root.underlineColor
        }
    }

    Item {
        id: line

        x: root.inset
        y: root.topPadding
        width: root.width - 2 * root.inset
        height: root.height - root.topPadding - root.bottomPadding

        Row {
            id: prefixRow

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }

        Row {
            id: suffixRow

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    AppText {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: line.verticalCenter
        visible: root.length === 0 && root.preeditText === "" && (root.label === "" || root.isLabelRaised)
        text: root.placeholderText
        size: root.placeholderSize
        color: root.placeholderTextColor
        horizontalAlignment: root.horizontalAlignment
        maximumLineCount: 1
        Accessible.ignored: true
    }

    AppText {
        id: caption

        property real raised: root.isLabelRaised ? 1 : 0
        // Raised, the label stands above the suffix and may run over it.
        readonly property real endRoom: root.isLabelRaised ? root.inset : root.endRoom

        x: root.LayoutMirroring.enabled ? endRoom : root.startRoom
        y: 5 * raised + (1 - raised) * (line.y + (line.height - height) / 2)
        width: root.width - root.startRoom - endRoom
        text: root.label
        size: root.labelSize
        scale: 1 + raised * (Math.min(1, 12 / size) - 1)
        transformOrigin: root.LayoutMirroring.enabled ? Item.TopRight : Item.TopLeft
        bold: true
        color: root.labelColor
        maximumLineCount: 1
        Accessible.ignored: true

        Behavior on raised {
            NumberAnimation {
                duration: Theme.shortAnimation
            }
        }

        AppText {
            anchors.left: parent.left
            anchors.leftMargin: caption.contentWidth + 4
            visible: root.isMandatory && root.label !== ""
            text: "*"
            size: root.labelSize
            bold: true
            color: root.markColor
            Accessible.ignored: true
        }
    }

    FieldFoot {
        id: foot

        anchors.bottom: parent.bottom
        width: root.width
        errorText: root.errorText
        length: root.length
        maxLength: root.maxLength
    }
}
