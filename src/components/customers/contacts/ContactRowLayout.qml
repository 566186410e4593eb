import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// A row of a ContactList, as its delegate: the `field`, then the send and remove buttons.
RowLayout {
    id: root

    default property alias field: slot.data
    required property ContactList list
    required property int index
    required property string entry
    required property string error
    required property bool isStored
    required property bool canRemove
    property bool showsSendWhenStored: false

    signal added

    spacing: 0

    Connections {
        function onRowAdded(row: int) {
            if (row === root.index)
                root.added();
        }

        target: root.list
    }

    RowLayout {
        id: slot
    }

    RowButton {
        objectName: "sendRow"
        enabled: !root.list.isForNewCustomer && !root.isStored
        opacity: enabled || (root.isStored && root.showsSendWhenStored) ? 1 : 0
        text: Strings.valueOf("send")
        iconName: "send"
        onClicked: root.list.send(root.index)
    }

    RowButton {
        objectName: "removeRow"
        enabled: root.canRemove
        opacity: enabled ? 1 : 0
        text: Strings.valueOf("remove")
        iconName: "remove_circle_outline"
        onClicked: root.list.remove(root.index)
    }

    component RowButton: IconButton {
        Layout.alignment: Qt.AlignTop
        color: enabled ? Theme.primary : Theme.darkGrey
    }
}
