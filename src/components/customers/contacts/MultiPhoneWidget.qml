pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The phone rows of the customer form.
ColumnLayout {
    id: root

    required property PhoneList phones

    objectName: "phones"
    spacing: 0

    FormSectionHeader {
        iconName: "phone"
        title: Strings.valueOf("phone_number")
        canAdd: root.phones.canAdd
        onAddClicked: root.phones.add()
    }

    Repeater {
        model: root.phones.rows

        ContactRowLayout {
            id: row

            required property string dialCode
            required property string flag

            objectName: "phoneRow"
            list: root.phones
            onAdded: input.takeFocus()

            POSMobileField {
                id: input

                dialCode: row.dialCode
                flag: row.flag
                text: row.entry
                errorText: row.error
                readOnly: root.phones.isBusy
                onEdited: text => root.phones.setText(row.index, text)
                onAccepted: root.phones.send(row.index)
                onCountryClicked: root.phones.pickCountry(row.index)
            }
        }
    }
}
