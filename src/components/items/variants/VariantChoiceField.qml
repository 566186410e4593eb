import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A heading over an outlined field that suggests its options, with a cross that clears it.
ColumnLayout {
    id: root

    property string title
    property string iconName
    property alias text: field.text
    property alias options: field.options

    signal edited(string text)
    signal settled(int index)
    signal cleared

    spacing: 8

    RowLayout {
        Icon {
            name: root.iconName
            size: 20
            color: Theme.primary
        }

        AppText {
            Layout.fillWidth: true
            text: root.title
            size: 16
            bold: true
            color: Theme.primary
            maximumLineCount: 1
        }
    }

    AutoCompleteTextFormField {
        id: field

        objectName: "choice"
        implicitWidth: 100
        bottomPadding: 10
        prefixGap: 0
        Accessible.name: root.title
        onTextEdited: root.edited(text)
        onSettled: index => root.settled(index)

        background: Rectangle {
            radius: 10
            border.color: field.activeFocus ? Theme.primary : Theme.grey
        }

        prefix: Item {
            width: 12
            height: 1
        }

        suffix: IconButton {
            objectName: "clearText"
            text: Strings.valueOf("clear")
            iconName: "close"
            size: 18
            color: Theme.red
            endsEditing: false
            onClicked: {
                if (field.length > 0)
                    root.cleared();
                else
                    field.focus = false;
            }
        }
    }
}
