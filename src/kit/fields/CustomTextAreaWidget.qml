import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// CustomTextFieldWidget for several lines: Enter starts a new one.
ColumnLayout {
    id: root

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias maxLength: area.maxLength
    property alias maxLines: area.maxLines
    property string errorText
    property real boxHeight: 100
    property bool hasTyped: false

    signal edited(string text)

    spacing: 4

    FieldBox {
        Layout.fillWidth: true
        implicitHeight: root.boxHeight
        isFocused: area.editor.activeFocus
        hasError: root.errorText !== ""

        RowLayout {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 0

            ScrollingTextArea {
                id: area

                objectName: "textArea"
                Layout.fillHeight: true
                bold: true
                onEdited: text => {
                    root.hasTyped = true;
                    root.edited(text);
                }
            }

            ClearTextButton {
                Layout.alignment: Qt.AlignTop
                visible: root.hasTyped && root.text !== "" && root.enabled
                onClicked: {
                    root.edited("");
                    area.editor.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason);
                }
            }
        }
    }

    FieldFoot {
        visible: root.errorText !== "" || root.maxLength > 0
        errorText: root.errorText
        length: root.text.length
        maxLength: root.maxLength
    }
}
