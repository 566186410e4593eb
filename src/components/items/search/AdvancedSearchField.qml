import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

// One property of the advanced search. Given `options`, it suggests them.
RowLayout {
    id: root

    required property AdvancedSearchController controller
    required property string column
    property string label
    property alias options: field.options

    spacing: 8
    Layout.fillWidth: true
    Layout.preferredWidth: 258

    AppText {
        Layout.preferredWidth: 100
        text: root.label
        size: 12
        bold: true
        color: Theme.darkGrey
        maximumLineCount: 3
    }

    AutoCompleteTextFormField {
        id: field

        objectName: root.column
        implicitWidth: 150
        text: root.controller.texts[root.column]
        Accessible.name: root.label
        onTextEdited: root.controller.setText(root.column, text)

        suffix: IconButton {
            objectName: "clearText"
            visible: field.length > 0
            text: Strings.valueOf("clear")
            iconName: "close"
            size: 16
            padding: 6
            endsEditing: false
            focusPolicy: Qt.NoFocus
            onClicked: root.controller.setText(root.column, "")
        }
    }
}
