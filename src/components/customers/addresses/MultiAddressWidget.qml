pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The address rows of the customer form.
ColumnLayout {
    id: root

    required property AddressList addresses

    objectName: "addresses"
    spacing: 0

    FormSectionHeader {
        opacity: canAdd ? 1 : 0.5
        iconName: "location_on"
        title: Strings.valueOf("address")
        canAdd: root.addresses.canAdd
        onAddClicked: root.addresses.add()
    }

    Repeater {
        model: root.addresses.rows

        RowLayout {
            id: row

            required property int index
            required property string title

            objectName: "addressRow"
            spacing: 0

            AppText {
                Layout.fillWidth: true
                text: row.title
                maximumLineCount: 2
            }

            IconButton {
                objectName: "editRow"
                text: Strings.valueOf("edit")
                iconName: "edit"
                color: Theme.primary
                onClicked: root.addresses.edit(row.index)
            }

            IconButton {
                objectName: "removeRow"
                text: Strings.valueOf("remove")
                iconName: "remove_circle_outline"
                color: Theme.primary
                onClicked: root.addresses.remove(row.index)
            }
        }
    }
}
