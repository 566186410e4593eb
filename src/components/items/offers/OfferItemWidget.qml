import QtQuick
import DodoRAV.Components.Items

// The card of one offer, as the delegate of a list with the offer roles.
SelectableCard {
    id: root

    required property int index
    required property string name
    required property bool isSelected
    required property var fields

    objectName: "offer"
    width: ListView.view?.width ?? 0
    text: name
    heading: name
    isTicked: isSelected

    Repeater {
        model: root.fields

        CardField {
            required property var modelData

            label: modelData.label
            value: modelData.value
            lineLimit: modelData.lineLimit
        }
    }
}
