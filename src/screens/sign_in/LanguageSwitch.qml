// The two language labels above the sign-in form.
import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

RowLayout {
    id: root

    signal selected(string code)

    spacing: 8

    component LanguageLabel: FlatButton {
        required property string code

        objectName: "language_" + code
        fontSize: 20
        color: Strings.languageCode === code ? Theme.white : Theme.translucentWhite
    }

    LanguageLabel {
        code: "en"
        text: Strings.valueOf("en")
        onClicked: root.selected(code)
    }

    Rectangle {
        implicitWidth: 1
        implicitHeight: 22
        color: Theme.white
    }

    LanguageLabel {
        code: "ar"
        text: Strings.valueOf("ar")
        onClicked: root.selected(code)
    }
}
