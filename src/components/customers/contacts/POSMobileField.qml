import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A phone number after the button that chooses its country.
RowLayout {
    id: root

    property string dialCode
    property string flag
    property string text
    property alias errorText: input.errorText
    property alias readOnly: input.readOnly

    signal countryClicked
    signal edited(string text)
    signal accepted

    function takeFocus() {
        input.forceActiveFocus();
    }

    spacing: 8

    Pressable {
        objectName: "country"
        Layout.alignment: Qt.AlignTop
        implicitWidth: 96
        implicitHeight: 42
        radius: 6
        text: Strings.valueOf("country") + " " + root.dialCode
        onClicked: root.countryClicked()

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            spacing: 6

            Image {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 14
                source: root.flag
                fillMode: Image.PreserveAspectFit
            }

            AppText {
                Layout.fillWidth: true
                text: root.dialCode
                wrapMode: Text.NoWrap
            }

            Icon {
                name: "arrow_drop_down"
                size: 20
            }
        }
    }

    PrimaryTextFormField {
        id: input

        objectName: "phone"
        placeholderText: Strings.valueOf("phone_number")
        placeholderSize: 12
        restingColor: Theme.divider
        text: root.text
        // A stored text that is longer must not be cut.
        maximumLength: Math.max(15, root.text.length)
        inputMethodHints: Qt.ImhDialableCharactersOnly
        onTextEdited: root.edited(text)
        onAccepted: root.accepted()
    }
}
