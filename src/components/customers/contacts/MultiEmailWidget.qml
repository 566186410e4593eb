pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The e-mail rows of the customer form.
ColumnLayout {
    id: root

    required property ContactList emails

    objectName: "emails"
    spacing: 0

    FormSectionHeader {
        iconName: "email"
        title: Strings.valueOf("email")
        canAdd: root.emails.canAdd
        onAddClicked: root.emails.add()
    }

    Repeater {
        model: root.emails.rows

        ContactRowLayout {
            id: row

            objectName: "emailRow"
            list: root.emails
            showsSendWhenStored: true
            onAdded: input.forceActiveFocus()

            PrimaryTextFormField {
                id: input

                objectName: "email"
                text: row.entry
                errorText: row.error
                readOnly: row.isStored || root.emails.isBusy
                placeholderText: Strings.valueOf("email")
                font.pixelSize: 12
                restingColor: Theme.divider
                inputMethodHints: Qt.ImhEmailCharactersOnly
                onTextEdited: root.emails.setText(row.index, text)
                onAccepted: root.emails.send(row.index)
            }
        }
    }
}
