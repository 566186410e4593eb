import QtQuick
import QtQuick.Templates as T
import DodoRAV.Kit

// The base of everything that can be pressed: hover, press and focus marks, and activation by Space and Enter.
//
// A click does not give it the keyboard, so the Enter that ends a scanned barcode cannot press it again.
T.AbstractButton {
    id: root

    // Off, it keeps its look but neither reacts nor takes the focus.
    property bool interactive: true
    // A click ends the editing of a text field, so that what was typed counts; not so a button inside that field.
    property bool endsEditing: true
    property real radius: 0
    property color inkColor: "black"
    property color focusRingColor: Theme.darkText
    // Negative to draw the ring around the button.
    property real focusRingInset: 0

    function pressByKey(event: KeyEvent) {
        event.accepted = interactive && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier));
        if (event.accepted && !event.isAutoRepeat)
            clicked();
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    focusPolicy: interactive || activeFocus ? Qt.TabFocus : Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onSpacePressed: event => event.accepted = !interactive
    Keys.onReturnPressed: event => pressByKey(event)
    Keys.onEnterPressed: event => pressByKey(event)
    onPressed: {
        const focused = Window.activeFocusItem;
        if (endsEditing && (focused instanceof TextInput || focused instanceof TextEdit))
            focused.focus = false;
    }

    MouseArea {
        anchors.fill: parent
        visible: !root.interactive
    }

    HoverHandler {
        cursorShape: root.interactive && root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.inkColor
        opacity: !root.interactive || !root.enabled ? 0 : root.down ? 0.16 : root.hovered ? 0.07 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.shortAnimation
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.focusRingInset
        z: 1
        visible: root.activeFocus
        radius: Math.max(0, root.radius - root.focusRingInset)
        color: "transparent"
        border.color: root.focusRingColor
        border.width: 2
    }
}
