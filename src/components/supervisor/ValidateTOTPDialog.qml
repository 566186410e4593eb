pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Supervisor

// Asks for the six digits with which a supervisor allows one guarded action.
AppPopup {
    id: root

    required property ValidateTOTPController controller

    Accessible.name: Strings.valueOf("please_enter_totp")

    IconButton {
        objectName: "closeDialog"
        Layout.alignment: Qt.AlignRight
        Layout.margins: -12
        text: Strings.valueOf("close")
        iconName: "close"
        onClicked: root.goBack()
    }

    AppText {
        Layout.fillWidth: true
        text: Strings.valueOf("please_enter_totp")
        horizontalAlignment: Text.AlignHCenter
    }

    AppText {
        Layout.fillWidth: true
        text: root.controller.title
        size: 16
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    // The input takes the keys and the taps; the boxes on it show what it holds.
    TextInput {
        id: entry

        objectName: "supervisorCode"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        Layout.preferredWidth: boxes.width
        Layout.preferredHeight: boxes.height
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        focus: true
        activeFocusOnTab: true
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: "transparent"
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData
        cursorDelegate: Item {}
        Accessible.role: Accessible.EditableText
        Accessible.name: Strings.valueOf("please_enter_totp")
        onCursorPositionChanged: {
            if (selectedText === "")
                cursorPosition = length;
        }
        onTextEdited: {
            root.controller.setCode(text);
            text = root.controller.code;
        }

        Row {
            id: boxes

            spacing: 8

            Repeater {
                model: root.controller.codeLength

                Rectangle {
                    id: box

                    required property int index
                    readonly property bool isNext: entry.activeFocus && index === root.controller.code.length

                    objectName: "codeBox"
                    width: 42
                    height: 52
                    radius: 8
                    color: Theme.pageGrey
                    border.width: isNext ? 2 : 1
                    border.color: isNext ? Theme.primary : Theme.divider

                    AppText {
                        anchors.centerIn: parent
                        text: root.controller.code.charAt(box.index)
                        size: 22
                        bold: true
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    AppText {
        Layout.fillWidth: true
        text: root.controller.hint
        size: 12
        color: Theme.darkGrey
        horizontalAlignment: Text.AlignHCenter
    }
}
